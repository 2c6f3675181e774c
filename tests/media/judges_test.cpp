/*
 * Plays the judges' comments and the reveal of their marks on a made-up disc, and checks the clips
 * on screen, the tones heard, the volumes and what stays loaded. Start must come first in a test:
 * it writes the catalogues, cards and movies, then initialises JudgeComments and JudgeScores.
 * Those two keep their state statically, so the helpers are static too and alternate between
 * running frames and observing. Because running frames moves a sequence on, the order of the
 * checks within a test is part of its timing.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/app/start_up.h"
#include "engine/gfx/texture_manager.h"
#include "media/judges/judge_comments.h"
#include "media/judges/judge_scores.h"
#include "tests/support/media.h"
#include "tests/support/sample_data.h"
#include "tests/support/screen.h"

namespace {

using ::testing::ElementsAre;
using namespace test::hertz;

// A clip's pictures are numbered from its value times 100.
enum Clip { kNothing, kGood, kIdle, kBad, kComment, kPaddle };

// Every comment gets the same title, so one movie stands for all of them. The two low and two high
// ranks let the mark decide which pair judge 0 draws: mark 3 takes places 0 and 1, never 2 or 3.
constexpr char kComments[] = R"(
  function judge(...)
    local list = { numberOfComments = select("#", ...) }
    for i, comment in ipairs { ... } do
      comment.title = "comment.bik"
      list["comment" .. i - 1] = comment
    end
    return list
  end
  Judge0 = judge({ rank = 3 }, { rank = 3 }, { rank = 8 }, { rank = 8 })
  Judge1 = judge({ rank = 5 }, { rank = 5 })
  Judge2 = judge({ rank = 9 }, { rank = 9 })
)";

// Only the song that is danced has clips that exist.
constexpr char kReactions[] = R"(
  one = { directory = "none/", Good = { "x" }, Idle = { "x" }, Bad = { "x" } }
  two = one
  three = { directory = "three/", Good = { "good.bik" }, Idle = { "idle.bik" }, Bad = { "bad.bik" } }
)";

// Each judge has a paddle for one mark only, so the scores test must give 8, 5 and 9 in that
// order.
constexpr char kPaddles[] = R"(
  Judge0 = { HoldUpScores = { Score8 = "paddle.bik" } }
  Judge1 = { HoldUpScores = { Score5 = "paddle.bik" } }
  Judge2 = { HoldUpScores = { Score9 = "paddle.bik" } }
)";

class JudgesTest : public test::SampleDataTest {
 protected:
  // The extra Lua runs after the usual catalogue text, so an assignment in it replaces or clears
  // what that text set up.
  void Start(const std::string& moreComments = "", const std::string& moreReactions = "",
             const std::map<std::string, std::string>& data = {}) {
    InitGraphics();
    TextureManager::Init();
    game.emplace(LoadData(data));
    game->m_input.m_pair = &Pair("cal+dee");
    game->m_input.m_song = &Song("three");

    test::Files files = test::SoundFiles();
    files.insert(files.end(), {{"judgeComments.lua", kComments + moreComments},
                               {"DancerReactions.lua", kReactions + moreReactions},
                               {"judgeScores.lua", kPaddles}});
    // The "St" cards are black and the marks white, so only a revealed mark lights the panel,
    // which CardsRevealed depends on.
    for (const std::string card : {"VerraSt", "PozSt", "TovikSt", "Verra08", "Poz05", "Tovik09"}) {
      const uint32_t colour = card.ends_with("St") ? 0x000000FF : 0xFFFFFFFF;
      files.emplace_back("frontend/scores/" + card + ".tpl", test::SolidTextureFile(4, 4, colour));
    }
    InsertDisc(files);
    test::StartMedia();
    const std::pair<const char*, Clip> kVideos[] = {{"d_react/three/good.bik", kGood},
                                                    {"d_react/three/idle.bik", kIdle},
                                                    {"d_react/three/bad.bik", kBad},
                                                    {"j_comm/comment.bik", kComment},
                                                    {"scores/paddle.bik", kPaddle}};
    for (const auto& [name, clip] : kVideos) {
      // With 75 pictures a clip's numbers stay short of the next hundred: kBad, which is 3, runs
      // from 300 to 374, and Showing divides that back to 3.
      test::WriteNumberedMovie(DiscDir() / "video" / name, 75, clip * 100);
    }
    JudgeComments::Initialise(*game);
    JudgeScores::Initialise(*game);
  }

  static Clip Showing(void (*render)(float, float, float, float)) {
    return static_cast<Clip>(test::NumberShown([&] { render(0, 0, 1, 1); }) / 100);
  }

  // Gives the clips in the order in which they were seen.
  static std::vector<Clip> PlayComments(std::array<unsigned, 3> marks) {
    JudgeComments::CreateJudgingSequence(marks.data());
    JudgeComments::LoadClips();
    std::vector<Clip> seen;
    // Looks come 20 frames apart, so a clip shown for less than about a third of a second can be
    // missed, and neighbouring showings of the same clip merge into one entry. The limit of 200
    // looks ends a stuck sequence, which the check after the loop then reports.
    for (int looks = 0; looks < 200 && !JudgeComments::IsComplete(); ++looks) {
      const Clip clip = Showing(JudgeComments::Render);
      if (seen.empty() || clip != seen.back()) seen.push_back(clip);
      test::RunMediaFrames(20, JudgeComments::Update);
    }
    EXPECT_TRUE(JudgeComments::IsComplete());
    JudgeComments::UnloadClips();
    ExpectAllUnloaded();
    return seen;
  }

  static void ExpectAllUnloaded() {
    EXPECT_EQ(DanceVideo::GetNumberTempDVs() + DanceVideo::GetNumberPlayingDVs(), 0);
    EXPECT_FALSE(qorMem::HeapExists("bink"));
  }

  // The places in judge 0's list of the two comments drawn for that mark.
  static std::pair<int, int> Draw(unsigned mark) {
    const unsigned marks[] = {mark, 5, 9};
    JudgeComments::CreateJudgingSequence(marks);
    const JudgeComments::Turn* turns = JudgeComments::judgeComments[0];
    const JudgeComments::Comment* list = JudgeComments::judgeCommentLists[0].comments;
    // Comments point into the judge's own list, so subtracting its start gives their places. They
    // are read before the clips are unloaded.
    const std::pair<int, int> drawn(turns[0].comment - list, turns[1].comment - list);
    JudgeComments::UnloadClips();
    return drawn;
  }

  // Runs the reveal to its next state, and gives the seconds that took.
  static float RunState() {
    // A state that never changes stops at 600 frames and gives about 10 seconds, which fails the
    // callers' timing checks.
    const int state = JudgeScores::GetState();
    int frames = 0;
    for (; frames < 600 && JudgeScores::GetState() == state; ++frames) {
      test::RunMediaFrames(1, JudgeScores::Update);
    }
    return static_cast<float>(frames) / 59.94f;
  }

  static test::Recording ListenToScores() {
    // Discards what was recorded earlier, so that only the next six frames are measured. Those
    // frames also advance the reveal by 0.1 s.
    test::Recording::Take();
    test::RunMediaFrames(6, JudgeScores::Update);
    return test::Recording::Take();
  }

  static int CardsRevealed() {
    test::DrawFrame([] { JudgeScores::RenderPanel(0, 0, 1, 1); });
    // The panel has three places, so two white cards light about 0.67 of it, which times 3 rounds
    // to 2.
    return static_cast<int>(std::lround(test::Screenshot().Lit() * 3));
  }

  std::optional<Frontend::GameData> game;
};

TEST_F(JudgesTest, EachCommentIsFollowedByAReactionInItsMood) {
  Start();
  EXPECT_THAT(PlayComments({2, 5, 10}),
              ElementsAre(kIdle, kComment, kBad, kComment, kBad, kComment, kIdle, kComment, kIdle,
                          kComment, kGood, kComment, kGood));
  EXPECT_EQ(DanceSound::getGlobalVolume(), 1);
}

TEST_F(JudgesTest, EffectsDuckUnderAJudgeAndTheCutComesASecondBeforeTheEnd) {
  Start();
  const unsigned marks[] = {8, 5, 9};
  DanceSound::setUserVolume(0.5f);
  JudgeComments::CreateJudgingSequence(marks);
  JudgeComments::LoadClips();
  const test::Recording introduction = test::Listen();
  // Either of two voices may introduce the judges, so their levels are added.
  EXPECT_NEAR(introduction.Level(OfVoice(28)) + introduction.Level(OfVoice(29)), 0.5f, 0.03f);
  while (JudgeComments::currentJudgeComment < 0) test::RunMediaFrames(1, JudgeComments::Update);

  test::RunMediaFrames(84, JudgeComments::Update);
  EXPECT_EQ(Showing(JudgeComments::Render), kComment);
  EXPECT_NEAR(DanceSound::getGlobalVolume(), 0.2f, 0.01f);
  test::RunMediaFrames(21, JudgeComments::Update);
  EXPECT_EQ(Showing(JudgeComments::Render), kGood);
  EXPECT_NEAR(DanceSound::getGlobalVolume(), 0.5f, 0.01f);
  EXPECT_GT(test::Listen().Level(kLoudCheer), 0.07f);

  while (JudgeComments::FramesToEnd() < 0) test::RunMediaFrames(1, JudgeComments::Update);
  EXPECT_EQ(JudgeComments::currentJudge, 2);
  EXPECT_EQ(JudgeComments::currentJudgeComment, 1);
  EXPECT_EQ(JudgeComments::FramesToEnd(), 73);
}

TEST_F(JudgesTest, WhatTheCataloguesLackOrCannotDecodeIsPassedOver) {
  Start("Judge1 = nil", "three.Bad = {}");
  // Judge 0's two comments merge into one entry with no bad reaction between them, judge 1 has no
  // list, and judge 2's comments of rank 9 do not fit a mark of 5.
  EXPECT_THAT(PlayComments({2, 5, 5}), ElementsAre(kIdle, kComment));
  test::WriteFile(DiscDir() / "video/j_comm/comment.bik", "damaged");
  EXPECT_THAT(PlayComments({8, 5, 9}), ElementsAre(kIdle, kGood));
}

TEST_F(JudgesTest, TheDrawReachesEveryFittingCommentAndKeepsToOneOfEachTopic) {
  // For mark 7, places 0 and 1 are out by rank and dance type. Places 2 and 3 share GroupA, so
  // each pair must include place 4.
  Start(R"(Judge0 = judge({ rank = 5 }, { rank = 7, danceType = 1 }, { rank = 6, GroupA = 1 },
                          { rank = 7, GroupA = 3 }, { rank = 8, GroupB = 1 }))");
  std::map<int, int> drawnFirst;
  for (int dance = 0; dance < 100; ++dance) {
    // Every draw changes the weights, so they are levelled to keep the chances equal.
    for (auto& comment : JudgeComments::judgeCommentLists[0].All()) comment.weight = 1;
    const auto [first, second] = Draw(7);
    ++drawnFirst[first];
    EXPECT_EQ((first == 4) + (second == 4), 1) << "the other two share a topic";
    EXPECT_GE(second, 2);
  }
  // A third of 100 draws is about 33, with a standard deviation near 4.7, so 15 leaves ample room
  // for chance.
  for (const int comment : {2, 3, 4}) EXPECT_NEAR(drawnFirst[comment], 33, 15);
}

TEST_F(JudgesTest, ChosenCommentsLoseWeightAndTheOthersGain) {
  Start();
  Draw(3);
  Draw(3);
  const auto comments = JudgeComments::judgeCommentLists[0].All();
  // Two draws halve a chosen weight twice, 1 to 0.5 to 0.25, and raise an unchosen one by a tenth
  // twice, 1 to 1.1 to 1.21.
  EXPECT_FLOAT_EQ(comments[0].weight, 0.25f);
  EXPECT_FLOAT_EQ(comments[3].weight, 1.21f);
}

TEST_F(JudgesTest, SurplusSongsAndCommentsAreReportedAndLeftOut) {
  Start("local many = {} for i = 1, 60 do many[i] = { rank = 3 } end Judge0 = judge(unpack(many))",
        "", {{"PairSongs.lua", "PairSongs[1].songs = { 'one', 'two', 'one', 'two', 'solo' }"}});
  EXPECT_EQ(test::TakeReports("ann+bob to solo"), 2);
  // All 60 comments fit mark 3, so only the cut to 50 keeps the place below that.
  EXPECT_LT(Draw(3).first, 50);
  EXPECT_EQ(test::TakeReports("more than 50"), 1);
}

TEST_F(JudgesTest, TheMarksAreRevealedJudgeByJudge) {
  Start();
  const int textures = TextureManager::GetState();
  JudgeScores::CreateScoreSequence(8, 5, 9, 15);
  JudgeScores::setTotalVO(DanceSound::totalCall(22));
  EXPECT_EQ(Showing(JudgeScores::RenderReactions), kIdle);
  EXPECT_NEAR(RunState(), 1.5f, 0.05f);

  const struct {
    int voice;
    float pause;
    int stingFrame;
    Clip reaction;
    float cheer;
  } kJudges[] = {{25, 1.5f, 45, kGood, kLoudCheer},
                 {26, 0.25f, 120, kIdle, kMildCheer},
                 {27, 0.6f, 45, kGood, kLoudCheer}};
  int revealed = 0;
  for (const auto& judge : kJudges) {
    SCOPED_TRACE(revealed);
    EXPECT_EQ(CardsRevealed(), revealed);
    EXPECT_NEAR(ListenToScores().Level(OfVoice(judge.voice)), 1, 0.05f);
    // Adds back the 0.1 s that listening to the voice used up.
    EXPECT_NEAR(RunState() + 0.1f, judge.pause, 0.06f);

    EXPECT_EQ(Showing(JudgeScores::RenderScoresResults), kPaddle);
    // For a sting at frame 45 this runs 37 frames and listening takes 6, so silence is checked up
    // to 43. Three more reach 46, and the sting must then sound.
    test::RunMediaFrames(judge.stingFrame - 8, JudgeScores::Update);
    EXPECT_NEAR(ListenToScores().Level(kSting), 0, 0.05f);
    test::RunMediaFrames(3, JudgeScores::Update);
    EXPECT_NEAR(ListenToScores().Level(kSting), 1, 0.05f);
    RunState();

    const test::Recording sound = ListenToScores();
    EXPECT_NEAR(sound.Level(judge.cheer), 1, 0.05f);
    EXPECT_NEAR(sound.Level(OfVoice(51)), revealed == 2 ? 1 : 0, 0.05f);
    EXPECT_EQ(Showing(JudgeScores::RenderReactions), judge.reaction);
    EXPECT_EQ(CardsRevealed(), ++revealed);
    RunState();
  }

  // After the last judge two short states remain before the end, the same two that follow an early
  // quit.
  EXPECT_NEAR(RunState(), 0.5f, 0.05f);
  EXPECT_NEAR(RunState(), 0.2f, 0.05f);
  EXPECT_EQ(JudgeScores::GetState(), JudgeScores::kEnded);
  ExpectAllUnloaded();
  EXPECT_EQ(TextureManager::GetState(), textures);
}

TEST_F(JudgesTest, QuittingBeforeTheFirstMarkSilencesTheAnnouncerAndUnloads) {
  Start();
  JudgeScores::CreateScoreSequence(8, 5, 9, 15);
  RunState();
  JudgeScores::QuitEarly();
  EXPECT_NEAR(ListenToScores().Level(OfVoice(25)), 0, 0.05f);
  RunState();
  RunState();
  EXPECT_EQ(JudgeScores::GetState(), JudgeScores::kEnded);
  ExpectAllUnloaded();

  // The screen finishes once more as it leaves, which must not end another's video phase.
  DanceVideo::InitMemory();
  JudgeScores::Finish();
  EXPECT_TRUE(qorMem::HeapExists("bink"));
}

}  // namespace
