/*
 * Plays the judges' comments screen and the scoring screen frame by frame and checks that each one
 * hands over to the next screen while the picture is dark. The fixture fills in the game data
 * first, then a test makes its screen, sets a record selector if it needs one, and passes it to
 * Enter. From there the test waits on the static state of JudgeComments or JudgeScores, which
 * tells how far the show has come. Every test ends in ExpectToLeaveInTheDark, so the shared next
 * screen must be set before the slot changes, as Enter does.
 */
#include "frontend/screens/framework/screen_slot.h"
#include "frontend/screens/judges/judge_comments_screen.h"
#include "frontend/screens/judges/scoring_screen.h"
#include "media/judges/judge_comments.h"
#include "media/judges/judge_scores.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace {

using Frontend::JudgeCommentsScreen;
using Frontend::ScoringScreen;

class NextScreen : public Frontend::Screen {
 public:
  using Screen::Screen;
  void OnEnter() override { entered = true; }

  bool entered = false;
};

class JudgesScreensTest : public test::FrontendTest {
 protected:
  JudgesScreensTest() {
    Frontend::GameData& game = fe().m_gameData;
    game.m_input.m_pair = fe().m_data.m_pairs[0];
    // The pair has to be set before this, since the song is the first in that pair's own list.
    game.m_input.m_song = (*fe().m_data.m_pairSongs.SongsFor(*game.m_input.m_pair))[0];
    game.m_output.m_players = 1;
    // The two records are far apart, 8 + 5 + 9 = 22 against 2 + 1 + 2 = 5, so a screen that reads
    // the wrong one gives itself away.
    game.m_output.m_scores[0] = {.m_marks = {8, 5, 9}};
    game.m_output.m_scores[1] = {.m_marks = {2, 1, 2}};
  }

  // Both screens are entered in the dark.
  void Enter(Frontend::Screen& screen) {
    screen.SetNext(&next);
    fe().GetTransition().StartTransition();
    RunUntil([] { return fe().GetTransition().FinishedFade(); });
    MainSlot().SnapTo(&screen);
  }

  static void RunUntilLight() {
    RunUntil([] { return !fe().GetTransition().IsStarted(); });
  }
  // Both values are needed because a state comes round again for another judge: kReaction is
  // awaited with judge 0 in one test and with judge 2 in another.
  static void RunUntilScores(int state, int judge) {
    RunUntil([=] { return JudgeScores::GetState() == state && JudgeScores::GetJudge() == judge; });
  }

  // Gives the number of frames that it took.
  int ExpectToLeaveInTheDark() {
    const int frames = RunUntil([this] { return next.entered; });
    EXPECT_TRUE(fe().GetTransition().FinishedFade());
    // The screen must have given back its temporary videos, the video heap and the user's volume
    // by the time the next screen is entered.
    EXPECT_EQ(DanceVideo::GetNumberTempDVs(), 0);
    EXPECT_FALSE(qorMem::HeapExists("bink"));
    EXPECT_EQ(DanceSound::getGlobalVolume(), DanceSound::getUserVolume());
    return frames;
  }

  // Made before the constructor's body runs, so it is there when Enter passes on its address.
  NextScreen& next = Make<NextScreen>();
};

TEST_F(JudgesScreensTest, TheCommentsFadeOutDuringTheLastReaction) {
  Enter(Make<JudgeCommentsScreen>());
  RunUntil([] { return JudgeComments::currentJudge == 1; });
  RunFrames(50);
  test::KeepScreenshot("judge_comments");
  // Pins the start of the fade to a window of three frames: not yet begun with 31 left, begun
  // three frames later.
  RunUntil([] { return JudgeComments::FramesToEnd() == 31; });
  EXPECT_FALSE(fe().GetTransition().IsStarted());
  RunFrames(3);
  EXPECT_TRUE(fe().GetTransition().IsStarted());
  ExpectToLeaveInTheDark();
}

TEST_F(JudgesScreensTest, TheCommentsSuitTheChosenRecordAndCanBeSkippedOnceLit) {
  auto& screen = Make<JudgeCommentsScreen>();
  screen.SetRecordSelector(JudgeCommentsScreen::kSecondPlayer);
  Enter(screen);
  // The first judge gave the second record a 2 and the first record an 8, so a low rank shows that
  // the selector was followed.
  EXPECT_LE(JudgeComments::judgeComments[0][0].comment->rank, 3u);
  // Enter returns while the picture is still dark, so this press must be ignored. The same press
  // further down, once lit, must end the screen.
  Tap(kWPADA);
  RunUntilLight();
  RunFrames(200);
  EXPECT_FALSE(next.entered);
  test::KeepScreenshot("judge_comments_player_2");

  Tap(kWPADA);
  EXPECT_LT(ExpectToLeaveInTheDark(), 80);
}

TEST_F(JudgesScreensTest, TheRevealRunsThroughAllThreeJudges) {
  Enter(Make<ScoringScreen>());
  RunUntilScores(JudgeScores::kPaddle, 0);
  RunFrames(70);
  test::KeepScreenshot("scoring_paddle");
  RunUntilScores(JudgeScores::kReaction, 2);
  RunFrames(30);
  test::KeepScreenshot("scoring_panel");
  RunUntilScores(JudgeScores::kClosing, 2);
  RunFrames(8);
  test::KeepScreenshot("scoring_closing");
  ExpectToLeaveInTheDark();
}

TEST_F(JudgesScreensTest, TheMarksTableStaysWhileAPaddleIsHeldUp) {
  Enter(Make<ScoringScreen>());
  RunUntilScores(JudgeScores::kNaming, 0);
  const test::Screenshot named;
  RunUntilScores(JudgeScores::kPaddle, 1);
  RunFrames(30);
  const test::Screenshot paddle;
  test::KeepScreenshot("scoring_paddle_table");

  // The box is opaque, so over the clip it looks just as before: the headings, the first judge's
  // mark, and nothing yet under the second judge, whose paddle is still showing it.
  const auto changed = [&](const test::Area& area) {
    int differing = 0;
    int all = 0;
    for (float y = area.top; y < area.bottom; y += 1.0f / 448) {
      // One sample for each point of a 640 by 448 grid. The first area below is 0.38 wide and
      // 0.125 high, about 243 by 56 samples, so its limit of 1% lets some 136 of them differ.
      for (float x = area.left; x < area.right; x += 1.0f / 640, ++all) {
        differing += !(named.At(x, y) == paddle.At(x, y));
      }
    }
    return static_cast<float>(differing) / static_cast<float>(all);
  };
  EXPECT_LT(changed({0.11f, 0.715f, 0.49f, 0.84f}), 0.01f);
  // Lies inside the area above but has a limit of its own, about 31 of 3,100 samples. A mark shown
  // too early could otherwise hide in the larger allowance.
  EXPECT_LT(changed({0.31f, 0.78f, 0.49f, 0.84f}), 0.01f);
  ExpectToLeaveInTheDark();
}

TEST_F(JudgesScreensTest, OnlyThePlayerWhoIsBeingMarkedCanSkipTheReveal) {
  fe().m_gameData.m_input.m_players = 2;
  test::Remote& second = test::PlugRemote(1);
  auto& screen = Make<ScoringScreen>();
  screen.SetRecordSelector(ScoringScreen::kSecondPlayer, 2);
  Enter(screen);
  RunUntilScores(JudgeScores::kReaction, 0);
  // The wrong player presses first and the state is checked before the second remote is used, so
  // the skip below can only come from that remote.
  Tap(kWPADA);
  EXPECT_EQ(JudgeScores::GetState(), JudgeScores::kReaction);
  test::KeepScreenshot("scoring_player_2");

  second.Tap(kWPADA);
  RunFrames(3);
  EXPECT_EQ(JudgeScores::GetState(), JudgeScores::kClosing);
  ExpectToLeaveInTheDark();
}

}  // namespace
