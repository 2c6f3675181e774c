// How the room answers a dance: the sounds of scoring, and the cut-aways to the judges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/video/game_video.h"
#include "platform/audio/test_speaker.h"
#include "platform/formats/event_project.h"
#include "tests/support/auto_player.h"
#include "tests/support/dance_rig.h"
#include "tests/support/media.h"

namespace {

using namespace test::notes;
using test::AutoPlayer;
using test::DanceRig;
using test::MidiTrack;
using test::Taps;
using testing::ElementsAre;
using testing::IsEmpty;

// Every sound is a tone of its own. A sound of the crowd is heard only at the level that it names.
struct Sound {
  const char* label;
  const char* event;
  const char* parameter = "";
  float level = 0.0f;
};
// Sounds of one event have to stand next to each other, because ToneFiles adds a layer only to the
// event it made last. The order also sets each sound's pitch and the order in which HeardAt lists
// what it heard.
constexpr Sound kSounds[] = {
    {"flair", "UI_Flair"},
    {"hold complete", "UI_HoldComplete"},
    {"combo up", "UI_ComboUp"},
    {"combo down", "UI_ComboDown"},
    {"cheer", "Crowd_Flair", "FlairLevel", 0.0f},
    {"x2", "Crowd_Combo", "param02", 0.25f},
    {"x3", "Crowd_Combo", "param02", 0.5f},
    {"short hold", "Crowd_Hold", "Hold_Increase", 0.2f},
    {"hold", "Crowd_Hold", "Hold_Increase", 0.45f},
    {"long hold", "Crowd_Hold", "Hold_Increase", 0.8f},
};

// From 500 Hz for the first sound to 3200 Hz for the tenth, 300 Hz apart so that several can be
// told apart at once.
float HertzOf(size_t sound) { return 500.0f + 300.0f * static_cast<float>(sound); }

test::Files ToneFiles() {
  formats::EventProject project = {
      {"SFX/All/UI", "UI.fsb"}, {"SFX/All/Crowds", "Crowds.fsb"}, {"SFX/All/FE", "FE.fsb"}};
  std::vector<formats::Pcm> tones;
  for (const Sound& sound : kSounds) {
    // A sound with a parameter goes to the second project entry, the crowd's, and the others to
    // the first.
    auto& events = project[*sound.parameter ? 1 : 0].events;
    if (events.empty() || events.back().name != sound.event) {
      events.push_back({.name = sound.event, .parameter = sound.parameter});
    }
    // The index of the tone that is added just below, so the layer has to come first. It plays
    // only within 0.02 of its level: the hold at 0.45 sounds from 0.43 to 0.47, and a game that
    // sent 0.5 would be met with silence.
    events.back().layers.push_back({.samples = {static_cast<uint32_t>(tones.size())},
                                    .from = sound.level - 0.02f,
                                    .to = sound.level + 0.02f});
    tones.push_back(test::Tone(HertzOf(tones.size()), 0.2f));
  }
  const formats::Bytes events = formats::WriteEventProject(project);
  // One bank with all the tones serves under both names, so a sample has the same number in
  // either.
  const formats::Bytes bank = formats::WriteSoundBank(tones);
  return {{"SFX.FEV", {events.begin(), events.end()}},
          {"UI.fsb", {bank.begin(), bank.end()}},
          {"Crowds.fsb", {bank.begin(), bank.end()}}};
}

// The sounds that begin about then.
std::vector<std::string> HeardAt(DanceRig& rig, float seconds) {
  platform::audio::StartRecording();
  rig.RunUntil(seconds - 0.05f);
  // Throws away what was heard up to 0.05 s before the moment, which leaves a window of 0.3 s. A
  // tone lasts 0.2 s, so one from the step half a second earlier is over by then. Calls for one
  // rig must go forwards in time.
  test::Recording::Take();
  rig.RunUntil(seconds + 0.25f);
  const test::Recording recording = test::Recording::Take();

  std::vector<std::string> heard;
  for (size_t sound = 0; sound < std::size(kSounds); ++sound) {
    if (recording.Level(HertzOf(sound)) > 0.1f) heard.emplace_back(kSounds[sound].label);
  }
  return heard;
}

TEST(DanceSoundsTest, TheComboIsHeardRisingOnceForBothPlayersAndFalling) {
  // The taps come every half second from 2.0 s, so the fifth hit, for x2, falls at 4.0 and the
  // fifteenth, for x3, at 9.0.
  const MidiTrack chart = Taps(15).Note(11000, kLeftFootUp).Note(12000, kLeftFootUp);
  // The second player reaches x2 two seconds after the first.
  const MidiTrack slower = Taps(4).Note(6000, kLeftFootUp);
  DanceRig rig({.charts = {chart, slower}, .videoSeconds = 13.0f, .replacements = ToneFiles()});
  {
    const AutoPlayer one(0, rig.remote(0));
    const AutoPlayer two(1, rig.remote(1));
    EXPECT_THAT(HeardAt(rig, 3.5f), IsEmpty());
    EXPECT_THAT(HeardAt(rig, 4.0f), ElementsAre("combo up", "x2"));
    EXPECT_THAT(HeardAt(rig, 6.0f), IsEmpty());
    // Shows that the silence at 6.0 was not for want of a rise: the second player did reach x2,
    // which the room had already heard.
    EXPECT_EQ(rig.scores(1).m_iComboMultiplier, 2);
    EXPECT_THAT(HeardAt(rig, 9.0f), ElementsAre("combo up", "x3"));
  }
  // Both players are gone, so the step at 11.0 is missed and costs the x3. It is listened for 0.1
  // s late because a miss is known only once the step's time has run out. The miss at 12.0 finds
  // the multiplier at x1 already.
  EXPECT_THAT(HeardAt(rig, 11.1f), ElementsAre("combo down"));
  EXPECT_THAT(HeardAt(rig, 12.1f), IsEmpty()) << "there was nothing left to lose";
}

TEST(DanceSoundsTest, FlairAndLinksAreCheered) {
  DanceRig rig({.charts = {MidiTrack()
                               .Tempo(0)
                               .Note(2000, kLeftFootUp, kTap, kFlair)
                               .Note(4000, kLeftFootUp)
                               .Note(4000, kRightFootUp)},
                .replacements = ToneFiles()});
  const AutoPlayer player(0, rig.remote());
  EXPECT_THAT(HeardAt(rig, 2.0f), ElementsAre("flair", "cheer"));
  // A linked pair brings the crowd's cheer, but not the sound that goes with a flair step.
  EXPECT_THAT(HeardAt(rig, 4.0f), ElementsAre("cheer"));
}

TEST(DanceSoundsTest, AHoldIsCheeredByItsLengthAndAgainWhenItIsLetGoWell) {
  DanceRig rig({.charts = {MidiTrack()
                               .Tempo(0)
                               .Note(2000, kLeftFootUp, 900)
                               .Note(5000, kLeftFootUp, 1100)
                               .Note(8000, kLeftFootUp, 3100)},
                .videoSeconds = 12.0f,
                .replacements = ToneFiles()});
  const AutoPlayer player(0, rig.remote());
  // The lengths of 0.9, 1.1 and 3.1 s fall into the three levels, 0.2, 0.45 and 0.8. The first
  // hold ends at 2.9 s, where its good release is heard as well.
  EXPECT_THAT(HeardAt(rig, 2.0f), ElementsAre("short hold"));
  EXPECT_THAT(HeardAt(rig, 2.9f), ElementsAre("hold complete", "cheer"));
  EXPECT_THAT(HeardAt(rig, 5.0f), ElementsAre("hold"));
  EXPECT_THAT(HeardAt(rig, 8.0f), ElementsAre("long hold"));
}

// The numbers on the clips' first pictures.
constexpr int kGoodClip = 1000;
constexpr int kBadClip = 2000;

// With a single judge who has one good and one bad clip, the clip on the screen tells which kind
// of reaction was chosen. The table names good.bik, while the file on the disc is good_wii.bik.
// The 80 taps last until 41.5 s, inside the video's 44.
DanceRig RigWithAJudge(size_t players) {
  constexpr char kOneJudge[] = R"(
    Tovik = { numberGoodReactions = 1, GoodReactions = { DanceReaction1 = "good.bik" },
              numberBadReactions = 1, BadReactions = { DanceReaction1 = "bad.bik" } })";
  return DanceRig({.charts = std::vector(players, Taps(80)),
                   .videoSeconds = 44.0f,
                   .replacements = {{"judgeDanceReactions.lua", kOneJudge}},
                   .addJudgeClips = [](const std::filesystem::path& disc) {
                     test::WriteNumberedMovie(disc / "video/j_react/good_wii.bik", 30, kGoodClip);
                     test::WriteNumberedMovie(disc / "video/j_react/bad_wii.bik", 30, kBadClip);
                   }});
}

// Gives the number of steps judged when the next cut-away is asked for, or by the end.
int RunUntilCutAwayIsDue(DanceRig& rig) {
  while (GameVideo::AddJudgeCutAway() && !rig.dance().m_bFinished) rig.RunFrames(1);
  // AddJudgeCutAway gives false once a cut-away is wanted, which ends the loop above. If none ever
  // is, the dance's end does, and the count is that of the whole chart.
  return rig.scores().m_nJudged;
}

// Gives the clip that was shown.
int WatchCutAway(DanceRig& rig) {
  int clip = 0;
  while (!GameVideo::AddJudgeCutAway() && !rig.dance().m_bFinished) {
    rig.RunFrames(5);
    // Keeps the first number that can be read and rounds it down to its clip, so a later picture
    // such as 1017 still gives 1000. It stays 0 while nothing has been recognised.
    if (clip == 0) clip = test::NumberShown([] { GameVideo::Render(1, 1); }) / 1000 * 1000;
  }
  return clip;
}

TEST(CutAwayTest, AJudgeReactsAfterElevenStepsAndThenToHowTheLatestWent) {
  DanceRig rig = RigWithAJudge(1);
  EXPECT_EQ(RunUntilCutAwayIsDue(rig), 11);
  EXPECT_EQ(WatchCutAway(rig), kBadClip);

  // Read after the clip has been watched, so steps judged while it ran are not part of the gap.
  const int judged = rig.scores().m_nJudged;
  const int gap = RunUntilCutAwayIsDue(rig) - judged;
  EXPECT_GE(gap, 5);
  EXPECT_LE(gap, 15);

  rig.Restart();
  // The first run had no player, so its misses brought the bad clip. This one hits every step, and
  // the count of eleven starts again with the dance.
  const AutoPlayer player(0, rig.remote());
  EXPECT_EQ(RunUntilCutAwayIsDue(rig), 11);
  EXPECT_EQ(WatchCutAway(rig), kGoodClip);
}

TEST(CutAwayTest, TwoPlayersAreNeverInterrupted) {
  DanceRig rig = RigWithAJudge(2);
  // All 80 steps were judged, so the loop was ended by the dance and not by a cut-away.
  EXPECT_EQ(RunUntilCutAwayIsDue(rig), 80);
}

}  // namespace
