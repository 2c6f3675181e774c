// What the pads make of raw samples.

#include "engine/input/pad_manager.h"
#include "engine/memory/heaps.h"
#include "tests/support/console_test.h"
#include "tests/support/controllers.h"

namespace test {
namespace {

using platform::input::SetWiredPort;
using qorIO::Pad;
using qorIO::PadManager;

// Starts every test with the pads running and one remote with a nunchuk on channel 0. Changes to
// the remote reach the pad with the next retrace, so a test sets the remote, waits and then asks
// the pad.
class PadTest : public ConsoleTest {
 protected:
  PadTest() { StartPads(); }

  static Pad& pad(int channel = 0) { return *PadManager::GetPad(channel); }

  // Initialised before the constructor's body runs, so the remote is already plugged in when the
  // pads start.
  Remote& m_remote = PlugRemote(0);
};

TEST_F(PadTest, ButtonsHaveOneEdgeEachWay) {
  const std::pair<WPADButton, Pad::ButtonId> kButtons[] = {
      {kWPADLeft, Pad::kButtonLeft}, {kWPADRight, Pad::kButtonRight},
      {kWPADUp, Pad::kButtonUp},     {kWPADDown, Pad::kButtonDown},
      {kWPADA, Pad::kButtonA},       {kWPADB, Pad::kButtonB},
      {kWPADOne, Pad::kButtonOne},   {kWPADTwo, Pad::kButtonTwo},
      {kWPADPlus, Pad::kButtonPlus}, {kWPADMinus, Pad::kButtonMinus},
      {kWPADZ, Pad::kButtonZ},       {kWPADHome, Pad::kButtonHome}};
  for (const auto& [source, button] : kButtons) {
    SCOPED_TRACE(button);
    m_remote.Press(source);
    WaitRetraces();
    EXPECT_TRUE(pad().IsPressed(button, Pad::kOnlyThisButton));
    // The press lasts for one sample. After the next one the button counts as held and no longer
    // as pressed.
    WaitRetraces();
    EXPECT_TRUE(pad().IsHeld(button) && !pad().IsPressed(button));
    m_remote.Release(source);
    WaitRetraces();
    EXPECT_TRUE(pad().IsReleased(button) && !pad().IsAnyButtonPressed());
  }
}

TEST_F(PadTest, MaskedButtonsNeitherCountNorSpoilALonePress) {
  m_remote.Press(kWPADA);
  m_remote.Press(kWPADB);
  WaitRetraces();
  EXPECT_TRUE(pad().IsPressed(Pad::kButtonA));
  EXPECT_FALSE(pad().IsPressed(Pad::kButtonA, Pad::kOnlyThisButton));

  // The mask works on the sample already read, with no retrace in between: with B hidden, A
  // becomes a lone press.
  PadManager::MaskAllPads(Pad::kButtonB);
  EXPECT_TRUE(pad().IsPressed(Pad::kButtonA, Pad::kOnlyThisButton));
  EXPECT_FALSE(pad().IsPressed(Pad::kButtonB) || pad().IsHeld(Pad::kButtonB));
}

TEST_F(PadTest, AJoltGivesItsDirectionForAQuarterOfASecond) {
  // Readings count by their difference from rest, which is (0, -1, 0). A sideways 0.6 is too weak
  // and 1 is enough. In the last case the difference is (1, 1.5, 1.5), which the remote and the
  // nunchuk judge differently.
  const struct {
    Vec reading;
    uint32_t remote, nunchuk;
  } kCases[] = {
      {{0, -1, 0}, 0, 0},
      {{0.6f, -1, 0}, 0, 0},
      {{1, -1, 0}, Pad::kMotionRight, Pad::kMotionRight},
      {{-1, -1, 0}, Pad::kMotionLeft, Pad::kMotionLeft},
      {{0, -2, 0}, Pad::kMotionUp, Pad::kMotionUp},
      {{0, 0, 0}, Pad::kMotionDown, Pad::kMotionDown},
      {{1, 0.5f, 1.5f}, Pad::kMotionRight, Pad::kMotionDown},  // A ratio of 4.5.
  };
  for (const auto& jolt : kCases) {
    for (const Side side : {Side::kLeft, Side::kRight})
      m_remote.SetAcceleration(side, jolt.reading);
    WaitRetraces();
    // Going back to rest must not count as a jolt the other way.
    for (const Side side : {Side::kLeft, Side::kRight}) m_remote.SetAcceleration(side, kKPADAtRest);
    // With the retrace of the jolt itself this makes 15, a quarter of a second at 60 a second. The
    // direction is still reported now and is gone one retrace later.
    WaitRetraces(14);
    EXPECT_EQ(pad().GetMotion(), jolt.remote);
    EXPECT_EQ(pad().GetNunchukMotion(), jolt.nunchuk);
    WaitRetraces();
    EXPECT_EQ(pad().GetMotion() | pad().GetNunchukMotion(), 0u);
  }
}

TEST_F(PadTest, AHeldButtonRepeatsOnlyWhenAskedTo) {
  const auto framesWithAPress = [&] {
    std::vector<int> frames;
    m_remote.Press(kWPADDown);
    for (int frame = 0; frame < 90; ++frame) {
      WaitRetraces();
      if (pad().IsPressed(Pad::kButtonDown)) frames.push_back(frame);
    }
    m_remote.Release(kWPADDown);
    // Lets the pad see the release, so that the next call starts with a fresh press on frame 0.
    WaitRetraces();
    return frames;
  };
  EXPECT_EQ(framesWithAPress(), std::vector{0});

  pad().m_bAutoRepeat = true;
  pad().ResetAutoRepeatVariables();
  EXPECT_EQ(framesWithAPress(), (std::vector{0, 44, 63, 83}));  // 0.73 s, then every 0.33 s.
}

TEST_F(PadTest, FaultySamplesAreUsedAsFarAsTheyGo) {
  pad().EnablePointer(true);
  // A corrupted sample still supplies the pointer and the remote's own motion, but the nunchuk's
  // swing is ignored.
  m_remote.error = kWPADErrCorrupted;
  m_remote.PointAt(0.25f, 0.75f);
  m_remote.Step(Side::kRight, Direction::kUp);
  m_remote.Swing(Side::kLeft, Direction::kUp);
  WaitRetraces();
  EXPECT_FLOAT_EQ(pad().GetPointerX(), 0.25f);
  EXPECT_EQ(pad().GetMotion(), Pad::kMotionUp);
  EXPECT_EQ(pad().GetNunchukMotion(), 0u);

  // After a failed transfer the pad keeps its last good state. The lift goes unseen, so B, pressed
  // by the step above, stays held.
  m_remote.error = kWPADErrTransfer;
  m_remote.Lift(Side::kRight, Direction::kUp);
  WaitRetraces();
  EXPECT_TRUE(pad().IsConnected() && pad().IsHeld(Pad::kButtonB));

  m_remote.error = kWPADErrNoController;
  WaitRetraces();
  EXPECT_FALSE(pad().IsConnected());
}

TEST_F(PadTest, TheManagerKnowsWhichChannelsAreConnected) {
  EXPECT_TRUE(qorMem::HeapExists("Wpad") && qorMem::IsActiveHeap("main"));
  UnplugRemote(0);
  WaitRetraces();
  // With no channel connected, -1 falls back to pad 0. Once some are, it gives the lowest
  // connected one, here pad 1.
  EXPECT_EQ(PadManager::GetPad(-1), &pad(0));
  EXPECT_EQ(PadManager::GetNextActivePadId(0), -1);

  PlugRemote(1).hasNunchuk = false;
  PlugRemote(3);
  WaitRetraces();
  EXPECT_EQ(PadManager::GetPad(-1), &pad(1));
  EXPECT_EQ(PadManager::GetNextActivePadId(2), 3);
  EXPECT_EQ(PadManager::GetNumControllers(), 2);
  EXPECT_EQ(pad(1).GetPadType(), Pad::kTypeRemote);
  EXPECT_EQ(pad(3).GetPadType(), Pad::kTypeNunchuk);
}

TEST_F(PadTest, ARemoteThatGoesMidPressLeavesNoButtonDown) {
  m_remote.Press(kWPADHome);
  WaitRetraces();
  UnplugRemote(0);
  // The lost remote must leave neither a press nor a release behind, although its button was down
  // when it went.
  WaitRetraces(4);
  EXPECT_FALSE(pad().IsConnected());
  EXPECT_FALSE(pad().IsPressed(Pad::kButtonHome) || pad().IsReleased(Pad::kButtonHome));
}

TEST_F(PadTest, EachWiredControllerServesOnePad) {
  PlugRemote(1);
  pad(0).EnableSlavePad(true);
  pad(1).EnableSlavePad(true);
  // One controller for two searching pads: pad 0 takes it and pad 1 goes on searching. Its X
  // button arrives as button One even though the remote's own sample is invalid.
  SetWiredPort(2, {kPADX, kPADErrNone});
  m_remote.error = kWPADErrInvalid;
  WaitRetraces();
  EXPECT_EQ(pad(0).GetSlaveID(), 2);
  EXPECT_TRUE(pad(0).IsPressed(Pad::kButtonOne));
  EXPECT_EQ(pad(1).GetSlaveState(), Pad::kSlaveSearching);
  // The highest bit stands for port 0. 0xD is 1101 in binary, so port 2, now taken, is left out of
  // the search.
  EXPECT_EQ(platform::input::ProbedWiredPorts(), 0xD0000000u);

  // A controller that is merely not ready stays attached. The default state set further down makes
  // the pad drop it and search again.
  SetWiredPort(2, {0, kPADErrNotReady});
  WaitRetraces();
  EXPECT_EQ(pad(0).GetSlaveState(), Pad::kSlaveAttached);

  SetWiredPort(2, {});
  WaitRetraces();
  EXPECT_EQ(pad(0).GetSlaveState(), Pad::kSlaveSearching);
  EXPECT_EQ(pad(0).GetSlaveID(), -1);
}

TEST_F(PadTest, RumbleFollowsTheConsolesSetting) {
  pad().StartRumble();
  EXPECT_TRUE(m_remote.rumbling);
  platform::input::AllowRumble(false);
  // Stops the first rumble, so that a motor still running at the end could only come from the
  // second start.
  pad().StopRumble();
  pad().StartRumble();
  EXPECT_FALSE(m_remote.rumbling);
}

}  // namespace
}  // namespace test
