/*
 * Follows the alert that interrupts play for a lost remote, a missing Nunchuk or an empty battery.
 * Each test changes a simulated remote, runs frames and then checks whether the alert is up and
 * how its text begins or what it names. Delays are counted in frames, and the tests look on both
 * sides of each limit, so changing a delay in the alert changes the counts here.
 */
#include <gmock/gmock.h>

#include "frontend/menu/layout.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Frames in a second.
constexpr int kSecond = 60;

class ControllerAlertsTest : public FrontendTest {
 protected:
  ControllerAlertsTest() {
    // The alert watches nothing until it is enabled, and one frame lets it take note of the
    // remotes as they are.
    alert().m_bEnabled = true;
    RunFrames(1);
  }

  static Frontend::PadRemovedScreen& alert() { return *fe().m_padRemoved; }
  static int FramesToAlert() {
    return RunUntil([] { return alert().IsShown(); });
  }
  static bool ShownAfter(int frames) {
    RunFrames(frames);
    return alert().IsShown();
  }

  static void StartDance(int players) {
    fe().m_gameData.m_input.m_players = players;
    // The dance is known in two places, the game's status and the alert itself, and both must
    // agree here.
    fe().m_gameData.m_status.m_inDance = alert().m_bInDance = true;
  }

  static void Acknowledge(Remote& remote) {
    const qorMath::vector3 button = Frontend::Centre(
        Frontend::VertMenuRenderer::GetItemBox(alert().GetMenu(), alert().ms_MenuBox, 0));
    remote.PointAt(button.x, button.y);
    // The pointer needs some frames to reach the button before A is pressed on it.
    RunFrames(3);
    remote.Tap(kWPADA);
    EXPECT_FALSE(ShownAfter(3));
  }
};

TEST_F(ControllerAlertsTest, ARemoteIsMissedAfterASecondUntilTheKeyboardTakesOver) {
  UnplugRemote(0);
  EXPECT_FALSE(ShownAfter(kSecond - 5));
  // The remote comes back five frames before the limit. The count must then start again, so the
  // next loss takes a full second and not the five frames that were left.
  PlugRemote(0);
  RunFrames(2);
  UnplugRemote(0);
  EXPECT_NEAR(FramesToAlert(), kSecond, 2);
  EXPECT_THAT(alert().GetText(), StartsWith("The controller"));
  RunFrames(30);
  KeepScreenshot("alert_disconnected");

  TapKey(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(ShownAfter(3));
}

TEST_F(ControllerAlertsTest, WithTwoPlayersTheAlertNamesWhoseRemoteHasGone) {
  fe().m_gameData.m_input.m_players = 2;
  EXPECT_FALSE(ShownAfter(2 * kSecond)) << "player 2 is not watched yet";

  // No second remote was ever plugged in, but it is missed only from here on.
  alert().m_bTwoPlayerWatch = true;
  UnplugRemote(0);
  FramesToAlert();
  // Both remotes are gone now, and player 2 is named first.
  EXPECT_THAT(alert().GetText(), StartsWith("(P2) "));
  EXPECT_EQ(alert().GetController(), 1);

  // This key hands player 2 to the keyboard. The alert stays up, since player 1's remote is still
  // missing.
  TapKey(SDL_SCANCODE_RSHIFT);
  EXPECT_TRUE(ShownAfter(5));
  EXPECT_THAT(alert().GetText(), StartsWith("(P1) "));
  PlugRemote(0);
  EXPECT_FALSE(ShownAfter(3));
}

TEST_F(ControllerAlertsTest, ANunchukIsOnlyMissedWhenItsPlayerDances) {
  Remote& second = PlugRemote(1);
  second.hasNunchuk = false;
  StartDance(1);
  // With one dancer, the second remote's lack of a Nunchuk does not matter, however long it lasts.
  EXPECT_FALSE(ShownAfter(2 * kSecond));

  StartDance(2);
  EXPECT_NEAR(FramesToAlert(), kSecond, 2);
  EXPECT_THAT(alert().GetText(), HasSubstr("Player 2 needs a Nunchuk"));
  second.hasNunchuk = true;
  EXPECT_FALSE(ShownAfter(3));

  m_remote->hasNunchuk = false;
  FramesToAlert();
  EXPECT_THAT(alert().GetText(), HasSubstr("Player 1 needs a Nunchuk"));
  // Losing the remote itself outranks the Nunchuk message already on show, and replaces it after
  // its own second.
  UnplugRemote(0);
  RunFrames(kSecond + 5);
  EXPECT_THAT(alert().GetText(), StartsWith("(P1) "));
}

TEST_F(ControllerAlertsTest, AnEmptyBatteryIsToldOnceAndNeverInADance) {
  m_remote->battery = kWPADBatteryEmpty;
  // The battery has to be empty for half a minute before the player is told.
  EXPECT_NEAR(FramesToAlert(), 30 * kSecond, 5);
  EXPECT_THAT(alert().GetText(), HasSubstr("your controller"));
  Acknowledge(*m_remote);
  EXPECT_FALSE(ShownAfter(31 * kSecond));

  // A spell with some charge makes the alert ready to tell again; without it, one acknowledgement
  // silences it.
  m_remote->battery = 1;
  RunFrames(31 * kSecond);
  m_remote->battery = kWPADBatteryEmpty;
  StartDance(1);
  EXPECT_FALSE(ShownAfter(31 * kSecond));
  fe().m_gameData.m_status.m_inDance = false;
  EXPECT_TRUE(ShownAfter(31 * kSecond));
}

TEST_F(ControllerAlertsTest, ABatteryAlertWaitsForWipesFadesAndLoads) {
  m_remote->battery = kWPADBatteryEmpty;
  // Ten frames are left, so the alert falls due during the wipe that follows. It is held back by
  // the wipe, the fade and the load in turn, and appears one frame after the last of them.
  RunFrames(30 * kSecond - 10);
  MainSlot().SwapTo(&Make<Frontend::Screen>());
  ASSERT_FALSE(ShownAfter(40));
  fe().GetTransition().StartTransition();
  ASSERT_FALSE(ShownAfter(kSecond));
  fe().GetTransition().StopTransition();
  LoadingManager::ClearScreens();
  LoadingManager::Start();
  WaitRetraces(5);
  LoadingManager::End();
  ASSERT_FALSE(alert().IsShown());

  EXPECT_TRUE(ShownAfter(1));
  Acknowledge(*m_remote);
}

TEST_F(ControllerAlertsTest, PlayerTwoGetsAPointerToAnswerTheirBatteryAlert) {
  Remote& second = PlugRemote(1);
  second.battery = kWPADBatteryEmpty;
  FramesToAlert();
  EXPECT_THAT(alert().GetText(), HasSubstr("player 2's controller"));
  // Player 2 answers with their own remote, and closing the alert gives the pointer back to player
  // 1 alone.
  Acknowledge(second);
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerPlayer1);
}

}  // namespace
}  // namespace test
