/*
 * Plays numbered movies from a disc set up by the tests through GameVideo and DemoVideo, and tells
 * by the number on the screen which movie is showing and how far it has come. The dance starts at
 * one and the others at 1001, 2001 and 3001, so their ranges never overlap. Both players keep
 * their state between static calls, so the tests step them by running media frames with the
 * player's own Update, and the order of calls matters. The movies advance about one picture every
 * two such frames.
 */
#include "media/video/game_video.h"

#include "engine/app/start_up.h"
#include "engine/input/pad_manager.h"
#include "frontend/data/game_data.h"
#include "media/video/demo_video.h"
#include "tests/support/controllers.h"
#include "tests/support/media.h"
#include "tests/support/sample_data.h"
#include "tests/support/screen.h"

namespace {

using test::Recording;

// The first pictures' numbers.
constexpr int kGoodClip = 1001;
constexpr int kBadClip = 2001;
constexpr int kRoom = 3001;

// Only one judge has clips; another has none, and the third has no table.
constexpr char kOneJudge[] = R"(
  Verralin = { numberGoodReactions = 0, numberBadReactions = 0 }
  Tovik = { numberGoodReactions = 1, GoodReactions = { DanceReaction1 = "good.bik" },
            numberBadReactions = 1, BadReactions = { DanceReaction1 = "bad.bik" } })";

class GameVideoTest : public test::GraphicsTest {
 protected:
  void Start(const char* script = kOneJudge) {
    test::Files files = test::SoundFiles();
    files.emplace_back("judgeDanceReactions.lua", script);
    InsertDisc(files);
    test::StartMedia();
    test::WriteNumberedMovie(DiscDir() / "dance.bik", 500);
    // The script says good.bik, but the clip is found under video/j_react with _wii added to its
    // name.
    test::WriteNumberedMovie(DiscDir() / "video/j_react/good_wii.bik", 60, kGoodClip);
    test::WriteNumberedMovie(DiscDir() / "video/j_react/bad_wii.bik", 60, kBadClip);
    test::WriteNumberedMovie(DiscDir() / "room.bik", 130, kRoom);
    GameVideo::Initialise();
    GameVideo::Start("dance.bik");
  }

  static void Run(int frames) { test::RunMediaFrames(frames, GameVideo::Update); }
  static void RunTo(unsigned frame) {
    // The limit of 2000 steps keeps a dance that stalls from hanging the test; the expectations
    // that follow then fail instead.
    for (int left = 2000; left > 0 && GameVideo::GetCurrentFrame() < frame; --left) Run(1);
  }
  static int Shown() {
    return test::NumberShown([] { GameVideo::Render(1, 1); });
  }
};

TEST_F(GameVideoTest, ACutAwayEndsBeforeAKeyFrameWhileTheSongGoesOn) {
  Start();
  RunTo(20);
  GameVideo::ErrorInsert(0.9f);  // 22 + 60 frames reach the key frame 91.
  EXPECT_FALSE(GameVideo::AddJudgeCutAway());
  RunTo(30);
  EXPECT_EQ(Shown(), 29);
  Run(1);
  EXPECT_EQ(Shown(), kGoodClip);
  Recording::Take();
  Run(6);
  EXPECT_NEAR(Recording::Take().Level(test::hertz::kLoudCheer), 1, 0.05f);

  RunTo(50);
  // Paused in the middle of the cut away, both the clip and the dance's own count must stand
  // still.
  GameVideo::Pause(true);
  const int paused = Shown();
  Run(30);
  EXPECT_EQ(Shown(), paused);
  EXPECT_EQ(GameVideo::GetCurrentFrame(), 50u);
  GameVideo::Pause(false);

  RunTo(90);
  Run(5);
  EXPECT_GE(Shown(), kGoodClip + 58) << "its last picture is held";
  Run(1);
  EXPECT_EQ(Shown(), GameVideo::GetCurrentFrame() - 1);
  EXPECT_TRUE(GameVideo::AddJudgeCutAway());
}

TEST_F(GameVideoTest, ADanceHasThreeCutAwaysAndNoneThatRunsPastItsEnd) {
  Start();
  // Levels of 0.5 and 0.6 fall on either side of the choice between a bad clip and a good one.
  for (const auto& [level, clip] :
       {std::pair{0.5f, kBadClip}, {0.6f, kGoodClip}, {0.1f, kBadClip}}) {
    ASSERT_TRUE(GameVideo::AddJudgeCutAway());
    GameVideo::ErrorInsert(level);
    Run(70);
    EXPECT_NEAR(Shown(), clip + 20, 20);
    Run(130);
  }
  // About 300 of the 500 pictures have gone by, which leaves room for another clip, so it is the
  // count of three that refuses it.
  EXPECT_FALSE(GameVideo::AddJudgeCutAway());

  GameVideo::End();
  EXPECT_FALSE(qorMem::HeapExists("bink") || qorMem::HeapExists("dance.bik"));
  GameVideo::Start("dance.bik");
  RunTo(450);
  GameVideo::ErrorInsert(1);
  // A clip of 60 pictures from 450 would pass 500, so the request was not taken up and a cut away
  // can still be added.
  EXPECT_TRUE(GameVideo::AddJudgeCutAway());
  RunTo(500);
  GameVideo::Pause(true);
  GameVideo::Pause(false);
  Run(10);
  EXPECT_TRUE(GameVideo::IsVideoFinished());
}

TEST_F(GameVideoTest, WithoutAnyClipsTheDanceRunsUncut) {
  Start("");
  GameVideo::ErrorInsert(1);
  RunTo(60);
  EXPECT_EQ(Shown(), 59);
}

TEST_F(GameVideoTest, TrainingHoldsItsIntroductionStartsTheMusicAndPlaysItsEnding) {
  Start();
  GameVideo::SetTrainingMode("room.bik", 12.5f);
  EXPECT_FALSE(GameVideo::AddJudgeCutAway());
  Run(60);
  // 12.5 seconds at 30 pictures a second is 375, and frames count from one.
  EXPECT_EQ(GameVideo::GetCurrentFrame(), 376u);
  EXPECT_TRUE(GameVideo::IsTrainingRoomPaused() && GameVideo::IsPaused());

  GameVideo::PlayIntro();
  Run(190);
  EXPECT_FALSE(GameVideo::IsTrainingIntroFinished());
  Run(30);
  EXPECT_TRUE(GameVideo::IsTrainingIntroFinished() && GameVideo::IsTrainingRoomPaused());
  // The introduction stops at the room's 99th picture: 190 steps reach about 95, and 30 more pass
  // it. The 31 pictures left are the ending, which 70 steps cover.
  EXPECT_EQ(Shown(), kRoom + 98);
  EXPECT_NEAR(Recording::Take().LastNumber(), 383, 2) << "the song, without its picture";

  GameVideo::PlayTrainingEnd();
  Run(70);
  EXPECT_TRUE(GameVideo::IsTrainingEndFinished() && GameVideo::IsPaused());

  GameVideo::Reset();
  Run(10);
  GameVideo::SetTrainingStartTimeForMusic(2);
  Run(2);
  EXPECT_EQ(Recording::Take().LastNumber(), 61);
  EXPECT_FALSE(GameVideo::IsTrainingIntroFinished());
}

class DemoVideoTest : public test::SampleDataTest {
 protected:
  static void Run(int frames) { test::RunMediaFrames(frames, DemoVideo::Update); }
};

TEST_F(DemoVideoTest, PlaysAfterThirtyIdleSecondsUntilItEndsOrThePointerMoves) {
  constexpr int kThirtySeconds = 1798;
  InitGraphics();
  const Frontend::GameData game(LoadData());
  InsertDisc(test::SoundFiles());
  test::StartMedia();
  test::StartPads();
  test::Remote& remote = test::PlugRemote(0);
  qorIO::PadManager::GetPad(0)->EnablePointer(true);
  test::WriteNumberedMovie(DiscDir() / "video/misc/attract_wii.bik", 60);
  DemoVideo::Initialise(game);

  Run(1000);
  remote.Tap(kWPADB);
  // Had the button not restarted the wait, 2788 idle frames would have gone by and the demo would
  // be showing.
  Run(kThirtySeconds - 10);
  EXPECT_EQ(test::NumberShown(DemoVideo::Render), 0);
  Run(50);
  EXPECT_NEAR(test::NumberShown(DemoVideo::Render), 18, 4);
  // The 60 pictures last about 120 frames, and some 130 have passed since the demo began.
  Run(90);
  EXPECT_FALSE(DemoVideo::InDemo());

  Run(kThirtySeconds + 10);
  EXPECT_NEAR(test::NumberShown(DemoVideo::Render), 10, 6) << "again from its start";
  remote.PointAt(0.3f, 0.3f);
  Run(2);
  EXPECT_FALSE(DemoVideo::InDemo());
  EXPECT_EQ(test::Listen().LastNumber(), 0);
}

}  // namespace
