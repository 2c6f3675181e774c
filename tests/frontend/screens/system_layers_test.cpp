// The background video, and the Home menu over it.

#include <algorithm>

#include "engine/app/mem_card.h"
#include "engine/app/pad_thread.h"
#include "engine/input/pad_manager.h"
#include "engine/memory/heaps.h"
#include "engine/particles/particle_manager.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/layers/movie_screen.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"
#include "media/video/game_video.h"
#include "platform/audio/test_speaker.h"
#include "platform/console.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace test {
namespace {

// Where the Home menu's buttons are, from the top of the screen.
constexpr float kResumeY = 0.44f;
constexpr float kRestartY = 0.56f;
constexpr float kQuitY = 0.68f;

// Every test starts with music playing and the background video a second under way. Most then open
// the Home menu and check that what it stopped, silenced or took over is as before once it has
// closed.
class SystemLayersTest : public FrontendTest {
 protected:
  SystemLayersTest() {
    MusicManager::loadMusic();
    MusicManager::unpause();
    movie().LoadBackGround();
    RunFrames(60);
  }

  static Frontend::MovieScreen& movie() { return *fe().m_screenSystem.GetBackgroundMovie(); }
  static Frontend::HomeMenuScreen& home() { return *fe().m_homeMenu; }
  static int Frame() { return static_cast<int>(DanceVideo::GetCurrentFrame(movie().GetVideo())); }

  // Returns nothing because ASSERT_TRUE needs a void function. A failure leaves this helper but
  // not the test that called it.
  void OpenHomeMenu() {
    Tap(kWPADHome);
    ASSERT_TRUE(home().m_bShown);
    RunFrames(20);
  }
  static void WaitUntilClosed() {
    RunUntil([] { return !home().m_bShown; });
  }

  void CloseHomeMenu() {
    Tap(kWPADHome);
    WaitUntilClosed();
  }

  platform::Exit ChooseAt(float y) {
    // The choice is made inside Run, which gives back the way the program was left. Frames go on
    // until the menu has closed, so that the choice can take effect.
    return platform::Run([&] {
      OpenHomeMenu();
      PointAt(0.5f, y);
      Tap(kWPADA);
      WaitUntilClosed();
    });
  }

  static float PeakOver(int frames) {
    platform::audio::StartRecording();
    // Throws away what was recorded so far, so that the peak belongs to the frames below alone.
    platform::audio::TakeRecording();
    RunFrames(frames);
    return std::ranges::max(platform::audio::TakeRecording());
  }
};

TEST_F(SystemLayersTest, TheBackgroundFreesItsMemoryAndGoesOnWhereItWas) {
  RunFrames(240);
  movie().UnLoadBackGround();
  // No frame passes between the two calls, so both requests are waiting at the next update.
  movie().LoadBackGround();
  RunFrames(1);
  EXPECT_TRUE(movie().IsLoaded()) << "loading wins";

  const int frame = Frame();
  const int heaps = qorMem::g_nHeaps;
  movie().UnLoadBackGround();
  RunFrames(100);
  // One heap fewer would mean that part of the video's memory was still held.
  EXPECT_EQ(qorMem::g_nHeaps, heaps - 2);
  EXPECT_GT(Screenshot().Lit(), 0.9f) << "the still picture";

  movie().LoadBackGround();
  RunFrames(1);
  EXPECT_NEAR(Frame(), frame, 30) << "at the key frame before";
  // After 300 frames the video stands near 150, so a position over 100 rules out a start from the
  // beginning.
  EXPECT_GT(Frame(), 100);
}

TEST_F(SystemLayersTest, TheBackgroundGivesWayToOtherVideos) {
  DanceVideo::Play(movie().GetTrophyVideo(), 1);
  RunFrames(1);
  EXPECT_TRUE(DanceVideo::IsPaused(movie().GetVideo()));
  DanceVideo::Pause(movie().GetTrophyVideo());
  RunFrames(1);
  EXPECT_FALSE(DanceVideo::IsPaused(movie().GetVideo()));

  movie().UnLoadBackGround();
  RunFrames(1);
  // Another video now has the memory, so the background must stay unloaded although it was asked
  // for.
  DanceVideo::InitMemory();
  DanceVideo::Load("video/misc/trophy_wii.bik", 0);
  movie().LoadBackGround();
  RunFrames(1);
  EXPECT_FALSE(movie().IsLoaded());
}

TEST_F(SystemLayersTest, TheHomeMenuStopsEverythingAndBringsItBack) {
  PlugRemote(1);
  PlugRemote(2);
  DanceSound::setUserVolume(0.5f);
  Tap(kWPADHome);
  RunFrames(7);
  // The sound fades over a quarter of a second, 15 frames, so after 7 of them about half of the
  // 0.5 is left.
  EXPECT_NEAR(MusicManager::getMusicVolume(), 0.25f, 0.03f);
  RunFrames(60);
  const int frame = Frame();
  EXPECT_EQ(PeakOver(60), 0.0f);
  EXPECT_TRUE(MusicManager::isPaused() && qorParticleMgr::m_bPaused);

  PointAt(0.1f, 0.1f);
  // A press away from the buttons must leave the menu open, as the checks below need it.
  Tap(kWPADA);
  // Pointed through the remote itself, so that the chime falls within the 20 recorded frames.
  m_remote->PointAt(0.6f, kResumeY);
  EXPECT_GT(PeakOver(20), 0.05f) << "the menu's own chime";
  KeepScreenshot("home_menu");
  EXPECT_EQ(Frame(), frame);

  Tap(kWPADA);
  WaitUntilClosed();
  EXPECT_NEAR(Frame(), frame, 1);
  EXPECT_NEAR(RunUntil([] { return !home().IsFadingSound(); }), 18, 1);
  // The video already runs during the fade-in, at one picture for every two frames: 18 frames make
  // 9.
  EXPECT_NEAR(Frame(), frame + 9, 2);
  EXPECT_EQ(MusicManager::getMusicVolume(), 0.5f);
  EXPECT_EQ(DanceSound::getGlobalVolume(), 0.5f);
  EXPECT_FALSE(MusicManager::isPaused() || qorParticleMgr::m_bPaused);
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerPlayer1);
  // Three remotes are connected, yet two are counted once the menu has closed.
  EXPECT_EQ(qorIO::PadManager::GetNumControllers(), 2);
}

TEST_F(SystemLayersTest, TheHomeMenuHoldsADancesVideoWhereItIs) {
  struct VideoScreen : Frontend::Screen {
    using Screen::Screen;
    void Update(Frontend::ScreenSlot*) override { GameVideo::Update(); }
  };
  movie().UnLoadBackGround();
  // The background is given up at an update, so one frame has to pass before the dance's video can
  // start.
  RunFrames(1);
  MusicManager::unloadMusic();
  GameVideo::Start("video/dances/lantern_waltz.bik");
  Show<VideoScreen>();
  RunFrames(120);
  const auto frame = static_cast<int>(GameVideo::GetCurrentFrame());
  ASSERT_GT(frame, 50);

  OpenHomeMenu();
  // Unless it is held, the video would move on by 150 pictures in this time.
  RunFrames(300);
  EXPECT_TRUE(GameVideo::IsPaused());
  CloseHomeMenu();
  RunFrames(60);
  // A second of play, and the quarter of a second in which the sound faded out.
  EXPECT_NEAR(GameVideo::GetCurrentFrame(), frame + 38, 2);
}

TEST_F(SystemLayersTest, OpeningItAgainDuringTheFadeInKeepsTheVolumeAndWhatWasPaused) {
  // Both are stopped beforehand, so the menu must remember that and not start them when it closes.
  MusicManager::pause();
  qorParticleMgr::m_bPaused = true;
  for (const WPADButton close : {kWPADHome, kWPADB, kWPADPlus}) {
    OpenHomeMenu();
    Tap(close);
    WaitUntilClosed();
    // Far short of the 18 frames of the fade-in, so the menu opens again at a volume still on its
    // way up. Keeping that as the volume to return to would make the sound quieter with each
    // round.
    RunFrames(3);
  }
  RunFrames(30);
  EXPECT_EQ(DanceSound::getGlobalVolume(), 1.0f);
  EXPECT_TRUE(MusicManager::isPaused() && qorParticleMgr::m_bPaused);
}

TEST_F(SystemLayersTest, AMessageThatComesOrGoesMeanwhileLeavesTheVideosTheirVolume) {
  Frontend::MessageBox& box = *fe().m_alerts;
  DanceSound::setUserVolume(0.5f);
  for (const bool duringTheFadeIn : {false, true}) {
    // The message has to come before it can go: it has no buttons and stays up from one turn of
    // the loop to the next.
    for (const bool comes : {true, false}) {
      OpenHomeMenu();
      // Returns as soon as the menu has closed, when the fade-in has barely begun.
      if (duringTheFadeIn) CloseHomeMenu();
      comes ? box.Activate("Wait") : box.Deactivate();
      if (!duringTheFadeIn) CloseHomeMenu();
      RunFrames(30);
      EXPECT_NEAR(DanceVideo::getGlobalVolume(), comes ? 0.0f : 0.5f, 0.001f) << duringTheFadeIn;
    }
  }
}

TEST_F(SystemLayersTest, ALoadThatEndsBehindTheHomeMenuKeepsItsVolumeAndCanBeAnswered) {
  DanceSound::setUserVolume(0.25f);
  MemCard::Save(nullptr, nullptr);
  // A single button means that the saving is over and its closing prompt is up. The file now holds
  // the volume of 0.25.
  RunUntil([] { return fe().m_alerts->GetMenu().m_iCount == 1; });
  fe().m_alerts->Deactivate();
  RunFrames(1);
  DanceSound::setUserVolume(1.0f);
  Frontend::PointerSetState(Frontend::kPointerOff);

  MemCard::Load(nullptr, nullptr);
  OpenHomeMenu();
  // The load ends while the menu still keeps the volume of 1.0 from when it opened. The fade-in
  // must then rise to the loaded value and not to the kept one.
  RunUntil([] { return DanceSound::getUserVolume() == 0.25f; });
  CloseHomeMenu();
  RunFrames(30);
  EXPECT_EQ(MusicManager::getMusicVolume(), 0.25f);
  EXPECT_EQ(DanceSound::getGlobalVolume(), 0.25f);
  // The prompt of the load is still up and needs the pointer. The state from before the load comes
  // back when the box closes.
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerPlayer1);

  fe().m_alerts->Deactivate();
  EXPECT_NEAR(DanceVideo::getGlobalVolume(), 0.25f, 0.001f);
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerOff);
}

TEST_F(SystemLayersTest, TheHomeMenuRestarts) {
  EXPECT_EQ(ChooseAt(kRestartY), platform::Exit::kRestart);
}

TEST_F(SystemLayersTest, TheHomeMenuQuits) {
  EXPECT_EQ(ChooseAt(kQuitY), platform::Exit::kSystemMenu);
}

TEST_F(SystemLayersTest, ARequestThatIsNotAllowedOrNotTakenUpLapses) {
  home().m_bHomeAllowed = false;
  Tap(kWPADHome);
  EXPECT_FALSE(home().m_bShown);
  // A refused request starts this timer, which has to run out by itself.
  EXPECT_GT(Frontend::g_HomeMenuDeadTimer, 0.0f);
  RunFrames(60);
  EXPECT_EQ(Frontend::g_HomeMenuDeadTimer, 0.0f);

  home().m_bHomeAllowed = true;
  // Tapped on the remote itself, so no frame is run and the request is noted without a layer to
  // take it up.
  m_remote->Tap(kWPADHome);
  WaitRetraces(5);  // As during a load, when the layers are not updated.
  EXPECT_TRUE(home().m_bOpenRequest);
  // With these the request has waited 25 retraces. It must be dropped by then, or the menu would
  // open in the frames below, long after the press.
  WaitRetraces(20);
  RunFrames(5);
  EXPECT_FALSE(home().m_bShown);
}

}  // namespace
}  // namespace test
