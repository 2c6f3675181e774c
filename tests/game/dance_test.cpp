// Whole dances, played from controller samples. Every figure is worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/input/pad_manager.h"
#include "engine/particles/particle_manager.h"
#include "game/dance/tuning.h"
#include "platform/audio/test_speaker.h"
#include "tests/support/auto_player.h"
#include "tests/support/dance_rig.h"

namespace {

using namespace test::notes;
using GLMRScoreManager::kLeftSide;
using GLMRScoreManager::kNotCounted;
using GLMRScoreManager::kRightSide;
using GLMRScoreManager::ScoreManager;
using test::AutoPlayer;
using test::DanceRig;
using test::DanceStyle;
using test::MidiTrack;
using test::Taps;

// Five taps at x1, then at x2 a flair step and a linked pair: 5 + 2 x (3 + 1 + 2) = 17 plain steps.
MidiTrack Routine() {
  return Taps(5)
      .Note(5000, kRightFootLeft, kTap, kFlair)
      .Note(6000, kLeftFootRight)
      .Note(6000, kRightFootUp);
}
constexpr int kRoutineWorth = 17;

void ExpectMarks(const ScoreManager& scores, float verra, float poz, float tovik) {
  EXPECT_NEAR(scores.GetVerrasScore(), verra, 1e-4f);
  EXPECT_NEAR(scores.GetPozsScore(), poz, 1e-4f);
  EXPECT_NEAR(scores.GetToviksScore(), tovik, 1e-4f);
}

// Dances once more from the start, to the end.
ScoreManager& Dance(DanceRig& rig, const DanceStyle& style) {
  // Restarting first lets one rig serve many runs. The scores returned are the rig's own, so the
  // next call overwrites what an earlier reference shows. The player ends with this function and
  // does not reach into the next run.
  rig.Restart();
  const AutoPlayer player(0, rig.remote(), style);
  rig.RunToTheEnd();
  return rig.scores();
}

TEST(DanceTest, APerfectRunEarnsEveryFactorAndFullMarks) {
  DanceRig rig({.charts = {Routine()}, .stepStartTime = 1.5f});
  const ScoreManager& scores = Dance(rig, {});

  // A perfect plain step at x1 is worth 360 points, so this is 17 x 360 = 6120.
  EXPECT_EQ(scores.m_iScore, kRoutineWorth * 360);
  EXPECT_EQ(scores.GetAveragePerfectHit(), 1.0f);
  EXPECT_EQ(scores.GetAverageFlairHit(), 1.0f);
  EXPECT_EQ(scores.GetAverageLinkHit(), 1.0f);
  // Five steps at x1 and three at x2 make 11 over 8 steps.
  EXPECT_EQ(scores.GetAverageComboMultiplier(), 11.0f / 8.0f);
  EXPECT_EQ(scores.GetHighestComboMultiplier(), 2);
  EXPECT_EQ(scores.GetLongestCombo(), 8);
  // The flair step is the only step to the left, and it is the right foot's. The left foot has
  // none, which gives kNotCounted and not a zero.
  EXPECT_EQ(scores.GetAveHitForFoot(GLMRGame::kLeft, kRightSide), 1.0f);
  EXPECT_EQ(scores.GetAveHitForFoot(GLMRGame::kLeft, kLeftSide), kNotCounted);
  ExpectMarks(scores, 1.0f, 1.0f, 1.0f);
}

TEST(DanceTest, LateAndEarlyStepsEarnLessUntilTheyMiss) {
  DanceRig rig({.charts = {Routine()}});
  const struct {
    float lateness;
    int pointsAStep;
    float accuracy;
  } kRuns[] = {{0.03f, 240, 0.5f},    {-0.03f, 240, 0.5f}, {0.085f, 120, 0.25f},
               {-0.085f, 120, 0.25f}, {0.115f, 0, 0.0f},   {-0.115f, 0, 0.0f}};

  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.lateness);
    const ScoreManager& scores = Dance(rig, {.lateness = run.lateness});
    EXPECT_EQ(scores.m_iScore, kRoutineWorth * run.pointsAStep);
    EXPECT_EQ(scores.GetAverageHitDelta(), run.accuracy);
    // The marks below hold only for steps that were hit.
    if (run.pointsAStep == 0) continue;
    // Accuracy moves only the first mark: an accuracy of 0.5 gives 0.9 and 0.25 gives 0.85.
    ExpectMarks(scores, 0.8f + 0.2f * run.accuracy, 1.0f, 1.0f);
    // The sign is turned round, so a step taken late gives a negative figure. A hundredth of a
    // second is allowed because input is read frame by frame.
    EXPECT_NEAR(scores.GetAveAccForFoot(GLMRGame::kUp, kLeftSide), -run.lateness, 0.01f);
  }
}

TEST(DanceTest, StandingStillMissesEverything) {
  DanceRig rig({.charts = {Routine()}});
  rig.RunToTheEnd();
  const ScoreManager& scores = rig.scores();

  EXPECT_EQ(scores.m_iScore, 0);
  EXPECT_EQ(scores.m_nJudged, 8);
  // A missed flair step counts as zero, but a missed link and the multiplier of missed steps are
  // not counted at all. The marks do not fall to zero either.
  EXPECT_EQ(scores.GetAverageFlairHit(), 0.0f);
  EXPECT_EQ(scores.GetAverageLinkHit(), kNotCounted);
  EXPECT_EQ(scores.GetAverageComboMultiplier(), kNotCounted);
  ExpectMarks(scores, 0.05f, 0.35f, 0.25f);
}

TEST(DanceTest, ADanceWithoutFlairCanStillGetFullMarks) {
  DanceRig rig({.charts = {Taps(45)}, .videoSeconds = 26.0f});
  const ScoreManager& scores = Dance(rig, {});

  // The multiplier goes up with the hits numbered 5, 15, 25 and 40, and each rise pays from the
  // next step on. That gives 5 + 20 + 30 + 60 + 25 = 140 plain steps.
  EXPECT_EQ(scores.m_iScore, 360 * (5 * 1 + 10 * 2 + 10 * 3 + 15 * 4 + 5 * 5));
  EXPECT_EQ(scores.GetAverageFlairHit(), kNotCounted);
  ExpectMarks(scores, 1.0f, 1.0f, 1.0f);
}

TEST(DanceTest, OnlyTheRightFootInTheRightDirectionCounts) {
  using test::Direction;
  using test::Side;
  DanceRig rig({.charts = {MidiTrack()
                               .Tempo(0)
                               .Note(2000, kLeftFootUp)
                               .Note(3000, kLeftFootUp)
                               .Note(4000, kLeftFootUp)
                               .Note(5000, kLeftFootUp)}});
  // Puts the foot down and lifts it at once, so that it is free again for the next step.
  const auto stepAt = [&](float time, Side side, Direction direction) {
    rig.RunUntil(time);
    rig.remote().Step(side, direction);
    rig.remote().Lift(side, direction);
  };
  // The wrong foot at 2.0 and the wrong direction at 3.0 both miss; the steps at 4.0 and 5.0 hit.
  // Two hits in four steps make the last sample's 0.5.
  stepAt(2.0f, Side::kRight, Direction::kUp);
  stepAt(3.0f, Side::kLeft, Direction::kDown);
  stepAt(4.0f, Side::kLeft, Direction::kUp);
  stepAt(4.5f, Side::kLeft, Direction::kUp);  // At nothing, which breaks no chain.
  stepAt(5.0f, Side::kLeft, Direction::kUp);
  rig.RunToTheEnd();

  EXPECT_EQ(rig.scores().m_nHits, 2);
  EXPECT_EQ(rig.scores().GetLongestCombo(), 2);
  EXPECT_EQ(rig.scores().GetLastSampleScore(), 0.5f);
}

TEST(DanceTest, AHoldPaysByTheSecondTimesHowWellItIsLetGo) {
  DanceRig rig({.charts = {MidiTrack().Tempo(0).Note(2000, kLeftFootDown, 2000)}});
  const struct {
    float release;
    float secondsHeld;
    float factor;
    bool good;
  } kRuns[] = {{0.0f, 2.0f, 3.0f, true},   {0.03f, 2.0f, 2.0f, true},  {-0.08f, 1.92f, 1.5f, true},
               {-1.0f, 1.0f, 1.0f, false}, {0.15f, 2.0f, 1.0f, false}, {3.0f, 2.0f, 1.0f, false}};

  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.release);
    const ScoreManager& scores = Dance(rig, {.release = run.release});
    // The count starts a frame after the press and ends up to a frame early.
    EXPECT_NEAR(scores.m_iScore, 360 + (60 * run.secondsHeld - 2) * run.factor, 2 * run.factor);
    // A run has one hold, so the flag doubles as the expected count, 1 or 0.
    EXPECT_EQ(scores.m_nGoodReleases, run.good);
    EXPECT_EQ(scores.m_nBadReleases, !run.good);
    EXPECT_EQ(scores.GetTotalCompletedPer(), run.good);
  }
}

TEST(DanceTest, AHoldsPointsCountWhenItsStarArrivesOrTheDanceEnds) {
  DanceRig rig(
      {.charts =
           {MidiTrack().Tempo(0).Note(2000, kLeftFootDown, 1000).Note(6000, kRightFootDown, 1000)},
       .videoSeconds = 7.5f});
  const AutoPlayer player(0, rig.remote());
  rig.RunUntil(3.9f);
  // The hold ended at 3.0 s, but its points are still on their way and only the press has been
  // paid.
  EXPECT_EQ(rig.scores().m_iScore, 360);
  rig.RunUntil(4.2f);
  // 174 is one second of 60 frames less two, times the factor 3 for letting go on time.
  EXPECT_NEAR(rig.scores().m_iScore, 360 + 174, 6);
  // The second hold ends at 7.0 s and the video at 7.5, too soon for its star to arrive, so the
  // end of the dance itself has to pay it.
  rig.RunToTheEnd();
  EXPECT_NEAR(rig.scores().m_iScore, 2 * (360 + 174), 12);
}

TEST(DanceTest, ResumingFromAPauseEndsTheHolds) {
  DanceRig rig(
      {.charts = {
           MidiTrack().Tempo(0).Note(2000, kLeftFootDown, 2000).Note(2000, kRightFootUp, 2000)}});
  const AutoPlayer player(0, rig.remote());
  rig.RunUntil(3.0f);
  // Both holds run until 4.0 s and are cut off halfway. The player lets go at the proper time
  // later on, but by then these holds are over and no good release is counted.
  rig.dance().ReleaseAllSteps();
  rig.RunToTheEnd();
  EXPECT_EQ(rig.scores().m_nBadReleases, 2);
  EXPECT_EQ(rig.scores().m_nGoodReleases, 0);
}

TEST(DanceTest, AGestureFillsItsMeterOnlyWhileItIsDanced) {
  // The second is too short to be started at all.
  DanceRig rig({.charts = {MidiTrack().Tempo(0).Note(2000, kTwist, 4000).Note(7000, kWhoop)}});

  // Two seconds to fill the meter, at half the full rate on average, then two at the full rate.
  const ScoreManager& danced = Dance(rig, {});
  // The full rate is 300 points a second: two seconds at half of it give 300, and the last two
  // give 600.
  EXPECT_NEAR(danced.m_iScore, 300 + 600, 10);
  EXPECT_EQ(danced.GetAverageWiiGesterPerformance(), 1.0f);

  const ScoreManager& ignored = Dance(rig, {.gestures = false});
  EXPECT_EQ(ignored.m_iScore, 0);
  EXPECT_EQ(ignored.GetAverageWiiGesterPerformance(), 0.0f);

  rig.Restart();
  // Whoops all through the dance, also while a twist is asked for. Only the gesture that the chart
  // names may fill the meter.
  test::GestureDrummer wrongGesture(kGesture_Whoop);
  while (!rig.dance().m_bFinished) {
    wrongGesture.DrumOn(rig.remote());
    rig.RunFrames(1);
  }
  EXPECT_EQ(rig.scores().GetAverageWiiGesterPerformance(), 0.0f);
}

TEST(DanceTest, AStepOfTheRemotesFootDuringAGestureStartsItsCountAfresh) {
  // The step's hit clears the points that the gesture had gathered, but not its clock.
  DanceRig rig(
      {.charts = {MidiTrack().Tempo(0).Note(2000, kTwist, 4000).Note(5000, kRightFootDown)},
       .videoSeconds = 8.0f});
  const ScoreManager& scores = Dance(rig, {});
  EXPECT_EQ(scores.m_nHits, 1);
  // The step, then the gesture's last second at the full rate.
  EXPECT_NEAR(scores.m_iScore, 360 + 300, 10);
}

TEST(DanceTest, TwoPlayersAreJudgedApartOnTheirOwnCharts) {
  DanceRig rig({.charts = {Routine(), Taps(10)}});
  const AutoPlayer one(0, rig.remote(0), {.lateness = 0.03f});
  // Hitting every other step gives five hits in ten and chains of one, so the multiplier stays at
  // x1.
  const AutoPlayer two(1, rig.remote(1), {.hits = 0.5f});
  rig.RunToTheEnd();

  EXPECT_EQ(rig.scores(0).m_iScore, kRoutineWorth * 240);
  EXPECT_EQ(rig.scores(1).m_iScore, 5 * 360);
  EXPECT_EQ(rig.scores(1).GetLongestCombo(), 1);
  ExpectMarks(rig.scores(1), 0.5f, 0.675f, 0.825f);
}

TEST(DanceTest, TwoPlayersCanShareTheKeyboard) {
  const MidiTrack chart = Routine().Note(7000, kLeftFootUp, 1000).Note(10000, kTwist, 3000);
  DanceRig rig({.charts = {chart, chart}, .videoSeconds = 15.0f});
  // The remotes go first, then each player joins with a key, and the frames that follow let the
  // game take notice before the pads are used.
  for (int channel : {0, 1}) test::UnplugRemote(channel);
  for (SDL_Scancode join : {SDL_SCANCODE_RETURN, SDL_SCANCODE_RSHIFT}) test::TapKey(join);
  rig.RunFrames(5);
  for (int channel : {0, 1}) qorIO::PadManager::GetPad(channel)->EnablePointer(false);

  const AutoPlayer one(0, AutoPlayer::Keys{0});
  const AutoPlayer two(1, AutoPlayer::Keys{1});
  rig.RunToTheEnd();
  for (int player : {0, 1}) {
    // The hold's press is the ninth hit and comes at x2, so it adds two plain steps to the 17. Its
    // second pays 174, without the multiplier. The twist pays 300 while the meter fills and 300
    // for its third second.
    EXPECT_NEAR(rig.scores(player).m_iScore, (kRoutineWorth + 2) * 360 + 174 + 600, 15);
  }
}

TEST(DanceTest, TheDevelopersSwitchDancesEverythingPerfectly) {
  DanceRig rig({.charts = {Routine().Note(7000, kLeftFootUp, 1000).Note(9000, kTwist, 3000)},
                .videoSeconds = 13.0f});
  // No player is made, so every point below comes from this switch. The sum is the same as for a
  // perfect player.
  GLMRGame::gbWinEverything = true;
  rig.RunToTheEnd();
  EXPECT_NEAR(rig.scores().m_iScore, (kRoutineWorth + 2) * 360 + 174 + 600, 15);
  ExpectMarks(rig.scores(), 1.0f, 1.0f, 1.0f);
}

TEST(DanceTest, TheCrowdCheersTheEndMarkerEvenAfterTheLastStep) {
  DanceRig rig({.charts = {Taps(1).Note(6000, kEndMarker)}});
  // Taking the recording empties it, so a second call hears only what came after the first: here
  // from 5.9 to 7.0 s, around the marker at 6.0.
  const auto soundUntil = [&](float seconds) {
    rig.RunUntil(seconds);
    const std::vector<float> heard = platform::audio::TakeRecording();
    return std::ranges::any_of(heard, [](float sample) { return sample > 0.01f; });
  };
  platform::audio::StartRecording();
  EXPECT_FALSE(soundUntil(5.9f));
  EXPECT_TRUE(soundUntil(7.0f));
}

TEST(DanceTest, ResetStartsTheSameChartAfreshAndLeavesNoParticlesRunning) {
  DanceRig rig(
      {.charts = {Routine().Note(7000, kLeftFootUp, 2000).Note(8500, kRightFootUp, kTap, kFlair)},
       .videoSeconds = 14.0f});
  std::optional<AutoPlayer> player(std::in_place, 0, rig.remote());
  // In the middle of the hold from 7.0 to 9.0 s and shortly before the flair step at 8.5. The
  // check that follows makes sure that there are emitters for Reset to deal with.
  rig.RunUntil(8.0f);
  ASSERT_GT(qorParticleMgr::GetNumEmitters(), 0);
  // The player goes before the reset, so that it presses nothing in the fresh dance.
  player.reset();
  rig.dance().Reset();

  EXPECT_EQ(rig.clock(), 0.0f);
  EXPECT_EQ(rig.scores().m_iScore, 0);
  EXPECT_EQ(rig.scores().GetShownMultiplier(), 1);
  const auto notes = GLMRGame::DanceManager::m_Dance[0]->NotesInPlay();
  // Eight steps of the routine and the two added here.
  EXPECT_EQ(notes.size(), 10u);
  EXPECT_TRUE(std::ranges::none_of(notes, &GLMRGame::Note::m_bJudged));
  // Only the particles move on, for a little over three seconds. As the dance stands still it can
  // start no new ones, so the old ones must all die out.
  for (int frame = 0; frame < 200; ++frame) qorParticleMgr::Update(1.0f / 60);
  EXPECT_EQ(qorParticleMgr::GetNumEmitters(), 0);
}

TEST(ComboTest, ABadReleaseCostsOneLevelAndAMissAllOfThem) {
  DanceRig rig({.charts = {Taps(1)}});
  ScoreManager& scores = rig.scores();
  // The hits are fed in directly and no frames are run, so the scores are made to work without
  // effects.
  scores.SetEffectsManager(nullptr);
  constexpr unsigned kStep = GLMRScoreManager::kHitLeftFoot | GLMRScoreManager::kHitUp;
  const struct {
    // Fifteen hits stand at x3 and fall to x2 with a chain of 4. 30 and 39 hits are both at x4 and
    // land on the same chain of 14, so the chain goes back to a fixed place for the level and does
    // not merely lose a few steps.
    int hits, chainAfter, multiplierAfter;
  } kCases[] = {{3, 0, 1}, {14, 0, 1}, {15, 4, 2}, {30, 14, 3}, {39, 14, 3}, {40, 24, 4}};

  for (const auto& c : kCases) {
    // Starts each case from nothing. The last one is left as it is, and the checks after the loop
    // build on its 40 hits.
    scores.Init();
    for (int i = 0; i < c.hits; ++i) scores.AddHit(kStep, 0.0f);
    scores.ReleasePenalty(kStep, 0);
    EXPECT_EQ(scores.m_iChain, c.chainAfter) << c.hits;
    EXPECT_EQ(scores.m_iComboMultiplier, c.multiplierAfter) << c.hits;
  }
  scores.AddMiss(kStep);
  EXPECT_EQ(scores.m_iComboMultiplier, 1);
  EXPECT_EQ(scores.GetHighestComboMultiplier(), 5);
  // The sample covers the last twenty steps: nineteen hits and this miss. The bad release is not
  // among them.
  EXPECT_EQ(scores.GetLastSampleScore(), 19.0f / 20.0f);
}

}  // namespace
