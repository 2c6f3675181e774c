// The PC's keyboard, mouse and gamepads, from SDL's events to the pads that the game reads.

#include "engine/input/pad_manager.h"
#include "platform/input/events.h"
#include "tests/support/console_test.h"
#include "tests/support/controllers.h"
#include "tests/support/virtual_gamepad.h"

namespace test {
namespace {

using qorIO::Pad;

Pad& pad(int channel) { return *qorIO::PadManager::GetPad(channel); }

// Over the next few frames.
int CountPresses(int channel, Pad::ButtonId button) {
  // Waiting comes before looking, so input sent just before the call is counted. A button that
  // stays down adds one only, in the frame where it goes down, which is how the tests tell one
  // long press from several.
  int presses = 0;
  for (int frame = 0; frame < 20; ++frame) {
    WaitRetraces();
    presses += pad(channel).IsPressed(button);
  }
  return presses;
}

// Pointing starts off, as it is in a dance.
class ControlsTest : public ConsoleTest {
 protected:
  ControlsTest() { StartPads(); }
};

TEST_F(ControlsTest, AFootKeyIsATriggerAndADirectionInOneSample) {
  const struct {
    int channel;
    Pad::ButtonId trigger;
    SDL_Scancode keys[4];
  } kFeet[] = {
      {0, Pad::kButtonZ, {SDL_SCANCODE_W, SDL_SCANCODE_D, SDL_SCANCODE_S, SDL_SCANCODE_A}},
      {0,
       Pad::kButtonB,
       {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}},
      {1, Pad::kButtonZ, {SDL_SCANCODE_I, SDL_SCANCODE_L, SDL_SCANCODE_K, SDL_SCANCODE_J}},
      {1,
       Pad::kButtonB,
       {SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_4}},
  };
  // In the same order as the keys of each foot: up, right, down, left.
  const uint32_t kMotions[] = {Pad::kMotionUp, Pad::kMotionRight, Pad::kMotionDown,
                               Pad::kMotionLeft};
  for (const auto& foot : kFeet) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(SDL_GetScancodeName(foot.keys[i]));
      const Pad& player = pad(foot.channel);
      // Z belongs to the left foot, whose direction is read from the Nunchuk, and B to the right
      // foot, read from the pad itself. W on channel 0 must thus give Z with an upward Nunchuk
      // motion, while GetMotion stays 0.
      const bool left = foot.trigger == Pad::kButtonZ;
      KeyDown(foot.keys[i]);
      WaitRetraces();
      EXPECT_TRUE(player.IsPressed(foot.trigger, Pad::kOnlyThisButton));
      EXPECT_EQ(player.GetNunchukMotion(), left ? kMotions[i] : 0);
      EXPECT_EQ(player.GetMotion(), left ? 0 : kMotions[i]);
      EXPECT_FALSE(pad(1 - foot.channel).IsAnyButtonPressed());
      // The trigger has to last as long as the key does, not just for the sample in which it went
      // down.
      WaitRetraces(30);
      EXPECT_TRUE(player.IsHeld(foot.trigger));
      KeyUp(foot.keys[i]);
      WaitRetraces();
      EXPECT_TRUE(player.IsReleased(foot.trigger));
    }
  }
}

TEST_F(ControlsTest, EveryTapIsOnePress) {
  TapKey(SDL_SCANCODE_UP);
  EXPECT_EQ(CountPresses(0, Pad::kButtonB), 1);
  // Both keys mean A and nothing here waits between them, so the two presses must be kept apart
  // and come out as 2, not merge into one.
  TapKey(SDL_SCANCODE_RETURN);
  TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 2);

  KeyDown(SDL_SCANCODE_RETURN);
  KeyDown(SDL_SCANCODE_RETURN);  // The keyboard's own repeat.
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 1);
}

TEST_F(ControlsTest, ASecondFootKeyTakesOverFromTheFirst) {
  KeyDown(SDL_SCANCODE_UP);
  WaitRetraces(30);
  // Up is still down and both keys share B, so the trigger is already held. The step must count as
  // a new press all the same, with the newer key's direction. It is looked for on the second
  // retrace, not the first as for a key pressed from rest.
  KeyDown(SDL_SCANCODE_LEFT);
  WaitRetraces(2);
  EXPECT_TRUE(pad(0).IsPressed(Pad::kButtonB));
  EXPECT_EQ(pad(0).GetMotion(), Pad::kMotionLeft);

  // Left still holds the trigger, so letting go of the older key may neither press B again nor
  // release it.
  KeyUp(SDL_SCANCODE_UP);
  EXPECT_EQ(CountPresses(0, Pad::kButtonB), 0);
  EXPECT_TRUE(pad(0).IsHeld(Pad::kButtonB));
}

TEST_F(ControlsTest, InMenusTheMousePointsAndTheFootKeysAreTheDPad) {
  pad(0).EnablePointer(true);
  MoveMouse(0.25f, 0.75f);
  WaitRetraces();
  ASSERT_TRUE(pad(0).IsConnected()) << "before anything has been pressed";
  EXPECT_FLOAT_EQ(pad(0).GetPointerX(), 0.25f);
  EXPECT_FLOAT_EQ(pad(0).GetPointerY(), 0.75f);
  MoveMouse(-0.1f, 0.5f);  // On the bar beside the picture.
  WaitRetraces();
  // Pointer positions run from 0 at the left edge, and one beyond it is held at the edge: -0.1
  // becomes 0.
  EXPECT_FLOAT_EQ(pad(0).GetPointerX(), 0.0f);

  const auto scroll = [] {
    SDL_Event event{.wheel = {}};
    // SDL_Event is a union whose members all begin with the type, so setting it through the wheel
    // sets it for the whole event. A negative y is a scroll towards the user.
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = -1;
    SendEvent(event);
  };
  const std::pair<std::function<void()>, Pad::ButtonId> kCases[] = {
      {[] { Click(); }, Pad::kButtonA},
      {[] { Click(SDL_BUTTON_RIGHT); }, Pad::kButtonB},
      {[] { TapKey(SDL_SCANCODE_LEFT); }, Pad::kButtonLeft},
      {[] { TapKey(SDL_SCANCODE_ESCAPE); }, Pad::kButtonPlus},
      {[] { TapKey(SDL_SCANCODE_F1); }, Pad::kButtonHome},
      {scroll, Pad::kButtonDown},
  };
  for (const auto& [act, button] : kCases) {
    act();
    WaitRetraces();
    // Asking for this button alone also checks that the previous case's tap has gone by the next
    // retrace. The absence of motion shows that Left acts as the D-pad here and not as a step.
    EXPECT_TRUE(pad(0).IsPressed(button, Pad::kOnlyThisButton)) << button;
    EXPECT_EQ(pad(0).GetMotion(), 0u);
  }
}

TEST_F(ControlsTest, TheSecondPlayerJoinsAsSecondAndSharesTheMouse) {
  // Right Shift is the second player's A, and it connects channel 1 even though nobody is on
  // channel 0 yet.
  TapKey(SDL_SCANCODE_RSHIFT);
  EXPECT_EQ(CountPresses(1, Pad::kButtonA), 1);
  EXPECT_FALSE(pad(0).IsConnected());
  // While channel 1 is not pointing, a click is not its A. Once its pointer is enabled below, the
  // same click is.
  Click();
  EXPECT_EQ(CountPresses(1, Pad::kButtonA), 0);
  EXPECT_EQ(pad(0).GetPadType(), Pad::kTypeNunchuk);

  pad(1).EnablePointer(true);
  MoveMouse(0.75f, 0.5f);
  Click();
  EXPECT_EQ(CountPresses(1, Pad::kButtonA), 1);
  EXPECT_FLOAT_EQ(pad(1).GetPointerX(), 0.75f);
}

// The game switches the active player's pointing on last.
void PointFor(int active) {
  // The order matters, as the mouse goes to the channel enabled last. Enabling a pointer that is
  // already on has to count too, since the second call of this function finds both on.
  pad(1 - active).EnablePointer(true);
  pad(active).EnablePointer(true);
}

TEST_F(ControlsTest, TwoPlayersOnTheKeyboardTakeTurnsWithTheMouse) {
  TapKey(SDL_SCANCODE_RETURN);
  TapKey(SDL_SCANCODE_RSHIFT);
  WaitRetraces(5);
  const auto scroll = [] {
    SDL_Event event{.wheel = {}};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = -1;
    SendEvent(event);
  };

  PointFor(0);
  MoveMouse(0.25f, 0.5f);
  WaitRetraces();
  // Where a waiting pointer rests is left open. It just must not follow the mouse to 0.25.
  const float waiting = pad(1).GetPointerX();
  EXPECT_FLOAT_EQ(pad(0).GetPointerX(), 0.25f);
  EXPECT_NE(waiting, 0.25f);

  // Handed over, the pointer is where the mouse is before it moves.
  PointFor(1);
  WaitRetraces();
  EXPECT_FLOAT_EQ(pad(1).GetPointerX(), 0.25f);
  MoveMouse(0.75f, 0.5f);
  WaitRetraces();
  EXPECT_FLOAT_EQ(pad(1).GetPointerX(), 0.75f);
  // Player 1's pointer stays where the mouse left it when it was handed over.
  EXPECT_FLOAT_EQ(pad(0).GetPointerX(), 0.25f);
  Click();
  EXPECT_EQ(CountPresses(1, Pad::kButtonA), 1);
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 0);
  scroll();
  EXPECT_EQ(CountPresses(1, Pad::kButtonDown), 1);
  EXPECT_EQ(CountPresses(0, Pad::kButtonDown), 0);

  // Back to player 1 alone.
  pad(1).EnablePointer(false);
  MoveMouse(0.5f, 0.5f);
  Click();
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 1);
  EXPECT_EQ(CountPresses(1, Pad::kButtonA), 0);
  EXPECT_FLOAT_EQ(pad(0).GetPointerX(), 0.5f);
}

TEST_F(ControlsTest, LosingTheFocusLetsGoOfEveryKey) {
  KeyDown(SDL_SCANCODE_W);
  KeyDown(SDL_SCANCODE_SPACE);
  WaitRetraces();
  // No KeyUp is sent for either key, so the loss of focus alone has to release both the step and
  // A.
  SDL_Event event{.window = {}};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SendEvent(event);
  WaitRetraces();
  EXPECT_FALSE(pad(0).IsAnyButtonPressed());
}

class GamepadTest : public ControlsTest {
 protected:
  GamepadTest() { platform::input::OpenGamepads(); }
  ~GamepadTest() override {
    // Gamepads have to be closed while SDL is still running, hence before SDL_Quit. The virtual
    // ones are locals of the test body and are gone by then.
    platform::input::CloseGamepads();
    SDL_Quit();
  }
};

TEST_F(GamepadTest, PlayersJoinInTheOrderInWhichTheyPress) {
  VirtualGamepad early;
  // Optional, so that it can be unplugged halfway through. It is attached second but pressed
  // first, and so becomes player 1; the mouse movement before that claims no place.
  std::optional<VirtualGamepad> late(std::in_place);
  MoveMouse(0.5f, 0.5f);
  late->Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(CountPresses(0, Pad::kButtonPlus), 1);
  TapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(CountPresses(1, Pad::kButtonPlus), 1);
  early.Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(CountPresses(2, Pad::kButtonPlus), 1);

  // Enter lets the keyboard take over from player 1, which makes room for the spare gamepad.
  late.reset();
  // The keyboard is player 2 by now. A foot key does not move it into the empty first place, but
  // Enter does. That frees channel 1 for the remaining gamepad, which moves down from channel 2
  // and leaves two controllers.
  TapKey(SDL_SCANCODE_UP);
  WaitRetraces(5);
  EXPECT_FALSE(pad(0).IsConnected());
  TapKey(SDL_SCANCODE_RETURN);
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 1);
  early.Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(CountPresses(1, Pad::kButtonPlus), 1);
  EXPECT_EQ(qorIO::PadManager::GetNumControllers(), 2);
}

TEST_F(GamepadTest, UntilSomethingIsPressedThePointerFollowsWhateverMoves) {
  pad(0).EnablePointer(true);
  VirtualGamepad gamepad;
  MoveMouse(0.1f, 0.5f);
  gamepad.Push(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  WaitRetraces(10);
  // The same 0.7 as in InMenusTheStickMovesThePointer, where no mouse has moved, so the stick does
  // not carry on from the mouse's 0.1.
  EXPECT_NEAR(pad(0).GetPointerX(), 0.7f, 0.01f);

  // This press makes the gamepad player 1, so the click that follows belongs to someone else and
  // channel 0 counts one A, not two.
  gamepad.Tap(SDL_CONTROLLER_BUTTON_A);
  MoveMouse(0.2f, 0.5f);
  Click();
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 1);
  EXPECT_TRUE(pad(1).IsConnected()) << "the mouse, as player 2";
}

TEST_F(GamepadTest, InADanceSouthIsAStepAndGivesAAsItIsLetGo) {
  VirtualGamepad gamepad;
  gamepad.Set(SDL_CONTROLLER_BUTTON_A, true);
  gamepad.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  WaitRetraces();
  EXPECT_TRUE(pad(0).IsPressed(Pad::kButtonB) && pad(0).IsPressed(Pad::kButtonZ));
  EXPECT_EQ(pad(0).GetMotion(), Pad::kMotionDown);
  EXPECT_EQ(pad(0).GetNunchukMotion(), Pad::kMotionLeft);
  // A is held back while South is down, because the button already serves as a step.
  EXPECT_FALSE(pad(0).IsHeld(Pad::kButtonA));
  gamepad.Set(SDL_CONTROLLER_BUTTON_A, false);
  WaitRetraces();
  // The D-pad is still held, so the exclusive check concerns new presses and is not upset by the Z
  // that lasts from before.
  EXPECT_TRUE(pad(0).IsPressed(Pad::kButtonA, Pad::kOnlyThisButton));

  // A step that is held into the pause menu must not choose anything there.
  gamepad.Set(SDL_CONTROLLER_BUTTON_A, true);
  // Pointing goes on between press and release, so the release happens in a menu, where the A that
  // it would give in a dance has to be dropped.
  pad(0).EnablePointer(true);
  gamepad.Set(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 0);
}

TEST_F(GamepadTest, InMenusTheStickMovesThePointer) {
  pad(0).EnablePointer(true);
  VirtualGamepad gamepad;
  gamepad.Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(CountPresses(0, Pad::kButtonA), 1);

  gamepad.Push(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  WaitRetraces(10);
  // About 9% of the full range. Over the next 60 retraces it must not make the pointer drift from
  // 0.7.
  gamepad.Push(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // A stick that does not quite centre.
  WaitRetraces(60);
  EXPECT_NEAR(pad(0).GetPointerX(), 0.7f, 0.01f);
  EXPECT_FLOAT_EQ(pad(0).GetPointerY(), 0.5f);
}

TEST_F(GamepadTest, RumbleBatteryAndAccelerometerPassThrough) {
  VirtualGamepad gamepad;
  // The gamepad has to join as player 1 first, or channel 0 would have nothing to rumble.
  gamepad.Tap(SDL_CONTROLLER_BUTTON_START);
  pad(0).StartRumble();
  EXPECT_TRUE(gamepad.rumbling);
  pad(0).StopRumble();
  EXPECT_FALSE(gamepad.rumbling);

  // The id ties the event to this gamepad.
  SendEvent({.jbattery = {SDL_JOYBATTERYUPDATED, 0, gamepad.id(), SDL_JOYSTICK_POWER_EMPTY}});
  WPADInfo info;
  // The call is asynchronous, so info is looked at only after the retrace below and has to live
  // until then.
  WPADGetInfoAsync(0, &info, nullptr);
  // At rest SDL reports one standard gravity upwards, so two of them mean that the pad is being
  // jerked up.
  const SDL_Event lifted{.csensor = {SDL_CONTROLLERSENSORUPDATE,
                                     0,
                                     gamepad.id(),
                                     SDL_SENSOR_ACCEL,
                                     {0.0f, 2 * SDL_STANDARD_GRAVITY, 0.0f},
                                     0}};
  SendEvent(lifted);
  WaitRetraces();
  EXPECT_EQ(info.battery, kWPADBatteryEmpty);
  EXPECT_EQ(pad(0).GetMotion(), Pad::kMotionUp);

  // Until the player turns out to dance on the buttons.
  gamepad.Tap(SDL_CONTROLLER_BUTTON_X);
  // The very event that gave an upward motion before must now give none, since X is a step.
  SendEvent(lifted);
  WaitRetraces(30);
  EXPECT_EQ(pad(0).GetMotion(), 0u);
}

}  // namespace
}  // namespace test
