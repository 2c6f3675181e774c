/*
 * Runs the loading screens and LoadingManager's sequences and measures them by the console's
 * clock. The Loading fixture has graphics and a small disc but no frontend, while DanceLoading
 * brings the whole frontend for the screens shown before a dance. Ending a sequence holds up the
 * main thread, so whatever must happen in the middle is queued beforehand with After and runs from
 * a retrace. The tests then compare the time that has passed with the moment at which a press
 * should have ended the wait.
 */
#include <set>

#include "engine/app/reset.h"
#include "engine/gfx/drawing.h"
#include "engine/io/loader.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "frontend/screens/loading/loading_screens.h"
#include "platform/console.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace test {
namespace {

float Seconds() { return std::chrono::duration<float>(platform::Now()).count(); }

// Does something once, at the first retrace that many seconds from now.
void After(float seconds, std::function<void()> action) {
  // The deadline is fixed when After is called, not when the loading starts. The action is emptied
  // before it runs, so later retraces find nothing to do. One that captures locals by reference
  // must fall due while they are still in scope.
  platform::OnRetrace([due = Seconds() + seconds, action = std::move(action)]() mutable {
    if (action && Seconds() >= due) std::exchange(action, nullptr)();
  });
}

// As at start-up, before there is a frontend.
class Loading : public GraphicsTest {
 protected:
  Loading() {
    // Each picture has a colour of its own, so a single sampled point tells which is showing. The
    // big file is exactly as long as the buffer in LoadForAFrame.
    InsertDisc({{"frontend/strapA_English.tpl", SolidTextureFile(4, 4, 0xFF0000FF)},
                {"frontend/strapB_English.tpl", SolidTextureFile(4, 4, 0x0000FFFF)},
                {"test/nohome.tpl", SolidTextureFile(32, 32, 0x00FF00FF)},
                {"big", std::string(0x40000, 'x')}});
    StartPads();
    LoadingManager::Init();
  }

  // Gives how long the sequence took.
  static float RunStrapReminder() {
    const float start = Seconds();
    LoadingManager::AddScreen(kLoadingStrapReminder);
    LoadingManager::AddScreen(kLoadingBasic);
    LoadingManager::Start();
    // Holds the caller until the sequence is over, so the time read next covers every screen in
    // it.
    LoadingManager::End();
    return Seconds() - start;
  }

  // Keeps the main thread busy without ever waiting for a retrace.
  static void LoadForAFrame() {
    platform::Stall(platform::kRetracePeriod);
    // Static, to keep 256 KiB off the stack.
    static char buffer[0x40000];
    qorIO::Loader("big").Read(buffer, sizeof buffer);
  }
};

TEST_F(Loading, TheScreenKeepsMovingWhileTheMainThreadLoads) {
  const ScopedLoadingScreen loading;
  std::set<int> brightnesses;
  for (int i = 0; i < 20; ++i) {
    LoadForAFrame();
    const Screenshot shot;
    // Takes the brightest red of each picture. A screen that had stopped would put one value in
    // the set, however many rounds were run.
    brightnesses.insert(std::ranges::max(shot.image().pixels, {}, &formats::Pixel::r).r);
  }
  EXPECT_GT(brightnesses.size(), 10u);
}

TEST_F(Loading, ThePowerButtonIsHonouredDuringALoad) {
  WiiInit();
  After(0.5f, platform::PressPower);
  const platform::Exit exit = platform::Run([] {
    const ScopedLoadingScreen loading;
    // Sixty loads stall for sixty retrace periods, long enough for the press at half a second to
    // fall among them.
    for (int i = 0; i < 60; ++i) LoadForAFrame();
  });
  EXPECT_EQ(exit, platform::Exit::kPowerOff);
}

TEST_F(Loading, TheReminderTakesTurnsWithItsPicturesAndEndsByItself) {
  for (const auto& [time, colour] :
       {std::pair(3.0f, kRed), {8.0f, kBlue}, {13.0f, kRed}, {18.0f, kBlue}}) {
    // Colour is copied into the action, which runs long after this turn of the loop. The samples
    // are five seconds apart, so each finds the other picture.
    After(time, [colour = colour] { EXPECT_EQ(Screenshot().At(0.5f, 0.5f), colour); });
  }
  EXPECT_NEAR(RunStrapReminder(), 21.1f, 0.1f);
}

TEST_F(Loading, TheReminderEndsOnAButtonButNotTooSoonNorOnHome) {
  Remote& remote = PlugRemote(0);
  // Had this early press counted, the sequence would have ended about two seconds sooner. The
  // press at 3.0 does count, and the remaining 0.6 seconds pass before End returns.
  After(1.0f, [&] { remote.Tap(kWPADA); });
  After(2.0f, [&] { remote.Tap(kWPADHome); });
  After(2.5f, [] { EXPECT_EQ(Screenshot().At(0.12f, 0.12f), kGreen); });
  After(3.0f, [&] { remote.Tap(kWPADB); });
  EXPECT_NEAR(RunStrapReminder(), 3.6f, 0.1f);
}

TEST_F(Loading, APausedThreadDrawsNothingAndAnEmptySequenceEndsAtOnce) {
  LoadingManager::Pause(true);
  LoadingManager::Start();
  LoadingManager::Pause(true);
  DrawFrame([] { FillScreen(kOpaqueWhite); });
  WaitRetraces(3);
  EXPECT_EQ(Screenshot().Lit(), 1.0f);
  // Pauses do not add up: one call with false undoes the two with true. Until then the white frame
  // stays as it was drawn, and afterwards the empty sequence draws black over it.
  LoadingManager::Pause(false);
  WaitRetraces(3);
  EXPECT_EQ(Screenshot().Lit(), 0.0f);

  const uint64_t before = platform::RetraceCount();
  LoadingManager::End();
  EXPECT_EQ(platform::RetraceCount(), before);

  for (int i = 0; i < 4; ++i) LoadingManager::AddScreen(kLoadingBasic);
  EXPECT_EQ(TakeReports("false"), 1);
}

using DanceLoading = FrontendTest;

TEST_F(DanceLoading, WaitsForThePressOfSomeoneWhoIsAboutToDance) {
  Remote& second = PlugRemote(1);
  Frontend::GameInput& input = fe().m_gameData.m_input;
  input.m_players = 2;
  for (const auto& [turn, seconds] : {std::pair(Frontend::GameInput::kNoTurn, 1.0f), {1, 2.0f}}) {
    input.m_turn = turn;
    const float start = Seconds();
    After(0.1f, [this] { m_remote->Tap(kWPADA); });  // Still loading.
    After(1.0f, [&second] { second.Tap(kWPADA); });
    // Queued just for the round with a turn. The round without one ends after a second, so this
    // press would fall a second into the next round and end that too early.
    if (turn >= 0) After(2.0f, [this] { m_remote->Tap(kWPADA); });
    {
      // The destructor waits for a press, which is why the time is read after the closing brace.
      // The press at 0.1 comes within these thirty retraces and must not count.
      const ScopedLoadingScreen loading(kLoadingGame);
      WaitRetraces(30);
    }
    EXPECT_NEAR(Seconds() - start, seconds, 0.1f);
  }
}

TEST_F(DanceLoading, AControllerAlertCoversThePictureAndHoldsItUp) {
  Frontend::PadRemovedScreen& alert = *fe().m_padRemoved;
  alert.m_bEnabled = alert.m_bInDance = fe().m_gameData.m_status.m_inDance = true;
  Rgb edge;
  After(0.2f, [&] {
    // Sampled near the left edge just before the nunchuk goes, to have the undimmed colour for
    // comparison.
    edge = Screenshot().At(0.02f, 0.5f);
    m_remote->hasNunchuk = false;
  });
  After(2.0f, [&] {
    EXPECT_TRUE(alert.IsShown());
    KeepScreenshot("alert_over_loading");
    EXPECT_NEAR(Screenshot().At(0.02f, 0.5f).b, edge.b / 4, 2) << "dimmed, but still there";
    // The nunchuk is still missing, so this press closes neither the alert nor the picture. It is
    // back at 2.5, and the press at 3.0 then serves for both.
    m_remote->Tap(kWPADA);
  });
  After(2.5f, [this] { m_remote->hasNunchuk = true; });
  After(3.0f, [this] { m_remote->Tap(kWPADA); });

  const float start = Seconds();
  { const ScopedLoadingScreen loading(kLoadingGame); }
  EXPECT_NEAR(Seconds() - start, 3.0f, 0.1f);
  EXPECT_FALSE(alert.IsShown());
}

TEST_F(DanceLoading, ATrainingSongHasItsOwnPicture) {
  // With every other slot empty, green can come from slot 0 alone.
  for (uint32_t& picture : fe().m_textures.m_loadingScreens) picture = 0;
  const std::string green = SolidTextureFile(4, 4, 0x00FF00FF);
  fe().m_textures.m_loadingScreens[0] = qorGlLoadTexture(green.data(), green.size());
  fe().m_gameData.m_input.m_song = fe().m_data.m_trainingSongs[2];

  GameLoadScreen screen;
  screen.Init();
  DrawFrame([&screen] { screen.Render(); });
  EXPECT_EQ(Screenshot().At(0.5f, 0.5f), kGreen);
}

}  // namespace
}  // namespace test
