// The training room on made-up charts: its sections, the song as it is heard, the feet and prompts.
#include "game/training/training_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/text/language.h"
#include "frontend/data/pause_lock.h"
#include "media/sound/dance_sound.h"
#include "media/video/game_video.h"
#include "platform/audio/test_speaker.h"
#include "tests/support/dance_rig.h"
#include "tests/support/screen.h"

namespace {

using namespace test::notes;
using GLMRGame::kLeftFoot;
using GLMRGame::kRightFoot;
using test::DanceRig;
using test::MidiTrack;

constexpr float kFrame = 0.017f;
constexpr float kWhole = TrainingRoom::kEndOfRoutine;

class Room : public DanceRig {
 public:
  // The comma expression turns training on in the parameter before the base is built from it; the
  // body of the constructor would run too late. The cast in room() relies on the dance being a
  // TrainingRoom.
  explicit Room(test::DanceSetUp setUp) : DanceRig((setUp.training = true, setUp)) {}

  TrainingRoom& room() { return static_cast<TrainingRoom&>(dance()); }

  // The condition is tested before each frame, so none runs if it is false already. The limit of
  // 6000 frames ends a wait that would hang, but the failed assertion returns from this function
  // alone and the caller carries on.
  void RunWhile(const std::function<bool()>& condition) {
    for (int frames = 0; condition(); ++frames) {
      ASSERT_LT(frames, 6000);
      RunFrames(1);
    }
  }

  // Up to the first frame of the practice.
  void Begin(float start, float end) {
    // The reset comes first because tests call this several times on one rig. The bounds are
    // static, so they are set anew for every go.
    room().Reset();
    TrainingRoom::SetStartEndTimes(start, end);
    room().Start();
    room().PlayIntro();
    RunWhile([&] { return !room().IsPractising(); });
  }

  void RunToStatistics() {
    RunWhile([&] { return !room().ShowContinue(); });
  }

  std::string Prompt() {
    const char* text = room().GetHelpPrompt()->GetRenderer().GetShownText();
    return text ? text : "";
  }
};

// A tap in the middle of each second from 5.5 to 19.5, and a hold from 12 to 17.
MidiTrack Routine() {
  // A tick is a millisecond here. The 15 taps and the hold make the 16 steps that the whole
  // routine is judged on.
  MidiTrack chart;
  chart.Tempo(0).Note(12000, kLeftFootDown, 5000);
  for (int tick = 5500; tick < 20000; tick += 1000) chart.Note(tick, kRightFootUp);
  return chart;
}

TEST(TrainingRoomTest, ASectionRunsFromTheStepBeforeItToTheEndOfItsLongestStep) {
  // The clock starts 2.5 s before the first step danced and stops 2 s after the last one ends.
  // From 8 to 11 the step before is at 7.5, so it starts at 5.0; the steps at 7.5, 8.5, 9.5 and
  // 10.5 are judged, and it stops at 12.5. From 11 to 13 the hold ends at 17, hence 19.0.
  const struct {
    float start, end;
    float clockFrom, clockTo;
    int steps;
  } kSections[] = {
      {8.0f, 11.0f, 5.0f, 12.5f, 4},
      {8.5f, 10.5f, 5.0f, 11.5f, 3},     // A step on either bound counts as after it.
      {11.0f, 13.0f, 8.0f, 19.0f, 4},    // The hold outlasts the last tap.
      {0.0f, 4.0f, 3.0f, 3.07f, 0},      // Nothing to dance.
      {0.0f, kWhole, 3.0f, 20.95f, 16},  // The song ends first.
  };
  Room rig({.charts = {Routine()}, .videoSeconds = 21.0f});
  for (const auto& section : kSections) {
    SCOPED_TRACE(testing::Message() << section.start << " to " << section.end);
    rig.Begin(section.start, section.end);
    EXPECT_NEAR(rig.clock(), section.clockFrom, 0.001f);
    rig.RunToStatistics();
    EXPECT_NEAR(rig.clock(), section.clockTo, 2 * kFrame);
    EXPECT_EQ(rig.scores().m_nJudged, section.steps);
    EXPECT_TRUE(Frontend::PauseLock::ms_locked);

    // The statistics stay until a button is pressed. The next section runs on the same rig, so
    // Begin has to clear this flag again.
    EXPECT_FALSE(rig.room().m_bFinished);
    rig.remote().Tap(kWPADA);
    rig.RunFrames(4);
    EXPECT_TRUE(rig.room().m_bFinished);
  }
}

TEST(TrainingRoomTest, TheStepsOfAMidSongSectionFallOnTheBeatsThatAreHeard) {
  // Steps are timed from this point of the song, so the click for the step at 7.5 lies 8.5 s into
  // the samples.
  constexpr float kStepStart = 1.0f;
  // A click for each of the section's taps, and for no other.
  std::vector<int16_t> song(25 * DanceRig::kSongRate);
  for (float step : {7.5f, 8.5f, 9.5f, 10.5f})
    song[(kStepStart + step) * DanceRig::kSongRate] = INT16_MAX;
  Room rig(
      {.charts = {Routine()}, .videoSeconds = 25.0f, .stepStartTime = kStepStart, .song = song});
  rig.Begin(8.0f, 11.0f);
  platform::audio::StartRecording();

  std::vector<float> heardAt;
  while (rig.room().IsPractising()) {
    rig.UpdateAndRecord();
    const std::vector<float> stereo = platform::audio::TakeRecording();
    const auto click = std::ranges::find_if(stereo, [](float value) { return value > 0.5f; });
    if (click != stereo.end()) {
      // The clock stands at the end of what was just recorded, so the click is dated back by the
      // samples that follow it. The recording is stereo, two values to a sample: 200 values after
      // the click are 100 samples.
      heardAt.push_back(rig.clock() - (stereo.end() - click) / 2.0f / DanceRig::kSongRate);
    }
    rig.Show();
  }
  ASSERT_EQ(heardAt.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(heardAt[i], 7.5f + i, 0.02f);
}

TEST(TrainingRoomTest, ASongThatWasTurnedUpBeforeItsFadeInStillFadesOut) {
  Room rig({.charts = {Routine()}, .videoSeconds = 21.0f});
  rig.Begin(8.0f, 11.0f);
  DanceSound::resetUserVolume();
  rig.RunUntil(12.0f);
  // The section ends at 12.5 s, so half a second before that the volume is to be down to a half.
  EXPECT_NEAR(DanceVideo::getGlobalVolume(), 0.5f, 0.05f);
}

TEST(TrainingRoomTest, TheStatisticsMusicLoopsTheSection) {
  Room rig({.charts = {Routine()}, .videoSeconds = 25.0f});
  rig.Begin(8.0f, 13.0f);
  rig.RunToStatistics();
  for (int loop = 0; loop < 2; ++loop) {
    // Silence marks the seam of the loop. The first wait ends as the music comes in at 8.5 s, and
    // the one below ends as it falls silent at 19.7 s. A second round shows that it went back to
    // the start.
    rig.RunWhile([] { return DanceVideo::getGlobalVolume() == 0.0f; });
    EXPECT_NEAR(rig.room().GetVideoTime(), 8.5f, 0.1f);
    rig.RunFrames(120);
    EXPECT_NEAR(DanceVideo::getGlobalVolume(), 0.7f, 0.001f);
    rig.RunWhile([] { return DanceVideo::getGlobalVolume() > 0.0f; });
    EXPECT_NEAR(rig.room().GetVideoTime(), 19.7f, 0.1f);
  }
}

TEST(TrainingRoomTest, ASectionOfGesturesAloneShowsNoShareOfSteps) {
  Room rig({.charts = {MidiTrack().Tempo(0).Note(3000, kTwist, 1000).Note(6000, kLeftFootUp)}});
  // The word "none" reaches further to the right than "0%" does.
  const auto saysNone = [](int line) {
    const test::Screenshot shot;
    for (int x = 571; x < 585; ++x) {
      if (shot.At(x / 640.0f, 0.485f + 0.045f * line).r > 180) return true;
    }
    return false;
  };
  constexpr int kStepsHit = 0, kPerfectSteps = 2;
  // Up to 5 s there is just the twist, while the whole routine has a step at 6 s. The second go
  // also shows that a percentage does not set off the pixel test.
  for (const float end : {5.0f, kWhole}) {
    rig.Begin(0.0f, end);
    rig.RunToStatistics();
    EXPECT_EQ(saysNone(kStepsHit), end != kWhole);
    EXPECT_EQ(saysNone(kPerfectSteps), end != kWhole);
  }
}

TEST(TrainingRoomTest, EachFootIsDrawnLitOnItsOwnSideAtItsStepInEveryGo) {
  Room rig({.charts = {MidiTrack()
                           .Tempo(0)
                           .Note(3000, kLeftFootUp, 1000)
                           .Note(5000, kRightFootRight, 1000)
                           .Note(7000, kTwist, 3000)},
            .videoSeconds = 13.0f});
  const auto& targets = TrainingRoom::m_FootTargetPositions;
  const auto& neutral = targets[kNeutralPosition];
  // Just beside a shoe, where only its brightest glow reaches.
  const auto glows = [](FootHandler::Pos at) {
    // Outwards is to the left for a foot on the left half of the screen and to the right
    // otherwise.
    const float outwards = at.x < 0.5f ? -1.0f : 1.0f;
    return test::Screenshot().At(at.x + outwards * 21.0f / 640, at.y - 6.0f / 448).g > 180;
  };
  const auto stands = [](FootHandler::Pos at) {
    const test::Rgb sole = test::Screenshot().At(at.x, at.y);
    return std::max(sole.r, sole.g) > 180;
  };
  EXPECT_LT(neutral[kLeftFoot].x, neutral[kRightFoot].x);

  // The second go shows that Begin puts the feet back after the twist.
  for (int go = 0; go < 2; ++go) {
    rig.Begin(0.0f, kWhole);
    rig.RunUntil(3.05f);
    EXPECT_EQ(TrainingRoom::m_TrainingFootPos[kLeftFoot], targets[GLMRGame::kUp][kLeftFoot]);
    EXPECT_TRUE(glows(targets[GLMRGame::kUp][kLeftFoot]));
    EXPECT_TRUE(stands(neutral[kRightFoot]));
    test::KeepScreenshot("training_step");

    rig.RunUntil(5.05f);
    EXPECT_TRUE(glows(targets[GLMRGame::kRight][kRightFoot]));
    EXPECT_EQ(TrainingRoom::m_TrainingFootPos[kLeftFoot], neutral[kLeftFoot]);

    // The twist runs from 7 to 10 s, and meanwhile no shoe is drawn at either neutral place.
    rig.RunUntil(7.5f);
    EXPECT_FALSE(stands(neutral[kLeftFoot]) || stands(neutral[kRightFoot]));
  }
}

TEST(TrainingRoomTest, PromptsCrossFadeAndARestartClearsThem) {
  Room rig({.charts = {MidiTrack().Tempo(0).Note(3000, kLeftFootUp).Note(4000, kWhoop, 3000)}});
  const std::string hint = Language::GetString(Strings::kHelpSteps);
  rig.Begin(0.0f, kWhole);
  rig.RunUntil(4.4f);
  EXPECT_EQ(rig.Prompt(), hint);
  // The whoop starts at 4.0 s, and its words replace the hint about half a second later, between
  // these two checks.
  rig.RunUntil(4.6f);
  EXPECT_TRUE(rig.Prompt().starts_with("Whoop"));
  // The whoop lasts until 7.0 s, so the restart comes while its prompt is still up.
  rig.RunUntil(6.0f);
  rig.Begin(0.0f, kWhole);
  EXPECT_EQ(rig.Prompt(), hint);
  EXPECT_EQ(rig.room().GetHelpPrompt()->GetRenderer().GetFade(), 0.0f);
}

TEST(TrainingRoomTest, EachGestureHasItsPromptAndAChartWithoutStepsHasNoOther) {
  const std::pair<int, const char*> kGestures[] = {
      {45, "Mash Potato"}, {47, "Twist"}, {36, "Left Maraca"}, {37, "Right Maraca"},
      {38, "Whoop"},       {40, "Wave"},  {41, "Locomotion"},  {43, "Hand Jive"}};
  MidiTrack chart;
  int tick = 0;
  for (const auto& [note, name] : kGestures) chart.Note(tick += 3000, note, 1500);
  Room rig({.charts = {chart.Tempo(0)}, .videoSeconds = 30.0f});
  rig.Begin(0.0f, kWhole);

  float time = 0.0f;
  for (const auto& [note, name] : kGestures) {
    // A gesture lasts 1.5 s and the next starts 3 s after it did, so 0.1 s before each start the
    // last prompt must be gone. With no steps in the chart, no hint takes its place.
    rig.RunUntil((time += 3.0f) - 0.1f);
    EXPECT_EQ(rig.Prompt(), "");
    rig.RunUntil(time + 1.0f);
    EXPECT_TRUE(rig.Prompt().starts_with(name)) << rig.Prompt();
    test::KeepScreenshot("training_prompt_" + std::to_string(note));
  }
}

}  // namespace
