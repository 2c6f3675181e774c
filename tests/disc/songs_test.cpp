// Every song on the built disc, as the game itself reads, plays and judges it.

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/input/pad_manager.h"
#include "frontend/screens/dance/game_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "game/chart/chart.h"
#include "platform/console.h"
#include "platform/movie/sound_reader.h"
#include "tests/support/auto_player.h"
#include "tests/support/frontend_test.h"

namespace {

using Frontend::SongData;
using GLMRGame::Note;
using test::AutoPlayer;
using test::DanceStyle;
using testing::Each;

// Takes the codes from the files and not from the index, so that a song missing from the index
// fails in SetUp instead of going untested. Sorting is needed because a directory is listed in no
// particular order.
std::vector<std::string> SongCodes(bool withLessons) {
  std::vector<std::string> codes;
  for (const auto& file : std::filesystem::directory_iterator(test::ContentDir() / "songs")) {
    const std::string code = file.path().stem();
    if (code != "index" && (withLessons || !code.starts_with("lesson_"))) codes.push_back(code);
  }
  std::ranges::sort(codes);
  return codes;
}

// The energy of a video's sound in each millisecond, with the treble favoured: attacks are there.
std::vector<double> EnergyOf(const char* video) {
  // Two channels at 48 values a millisecond each, thus 96.
  constexpr int kValuesPerMillisecond = 2 * 48;
  const platform::movie::Clip clip(platform::movie::MovieFile::Open(test::BuiltDisc() / video));
  platform::movie::SoundReader reader(clip, 0);
  // The clip runs at 30 frames a second, so 90 frames give 3000 entries.
  std::vector<double> energies(clip.Frames() * 1000 / 30);
  for (double& energy : energies) {
    std::array<float, kValuesPerMillisecond> values;
    reader.Read(values);
    // The channels alternate, so the value two places back is the previous one of the same
    // channel. Squaring the difference, and not the value itself, is what favours the treble.
    for (size_t i = 2; i < values.size(); ++i) energy += std::pow(values[i] - values[i - 2], 2);
  }
  return energies;
}

// How many milliseconds after the notes the sound rises most sharply.
int LagOfAttacks(std::span<const double> energies, std::span<const Note> notes) {
  // Tries each shift from 60 ms early to 60 ms late and adds up, over all notes, how much the 4 ms
  // after the shifted time exceed the 4 ms before it. The spans are not checked, so each note must
  // lie at least 64 ms from both ends of the sound.
  constexpr int kSearch = 60;
  constexpr int kSpan = 4;
  const auto levelFrom = [&](int start) {
    const auto part = energies.subspan(start, kSpan);
    // The logarithm makes the rise a ratio, so a soft attack counts as much as a loud one. The
    // tiny starting value keeps it finite in silence.
    return std::log(std::reduce(part.begin(), part.end(), 1e-6));
  };
  std::vector<double> rises;
  for (int lag = -kSearch; lag <= kSearch; ++lag) {
    double& rise = rises.emplace_back();
    for (const Note& note : notes) {
      const int at = static_cast<int>(std::lround(note.m_fTime * 1000)) + lag;
      rise += levelFrom(at) - levelFrom(at - kSpan);
    }
  }
  // Index 0 stands for a lag of -60, so a peak at index 65 means that the sound is 5 ms late.
  return static_cast<int>(std::ranges::max_element(rises) - rises.begin()) - kSearch;
}

class SongTest : public test::FrontendTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    // Lessons are not among the ordinary songs, so the training songs are searched next.
    m_song = fe().m_data.m_songs.Get(GetParam().c_str());
    if (!m_song) m_song = fe().m_data.m_trainingSongs.Get(GetParam().c_str());
    ASSERT_TRUE(m_song) << "the song is not in content/songs/index.lua";

    // The loading picture holds the game up until A is pressed.
    platform::OnRetrace([this, retraces = 0]() mutable {
      // The count advances only while loading runs, and every tenth retrace brings a tap.
      if (LoadingManager::IsRunning() && ++retraces % 10 == 0) m_remote->Tap(kWPADA);
    });
  }

  // Two players dance the whole song, one the lead and the other the follow.
  const Frontend::GameOutput& Dance(bool professional, DanceStyle lead, DanceStyle follow) {
    // A bound of 5400 frames, or 90 seconds at 60 a second, so that a song that never finishes
    // fails the test instead of hanging it.
    constexpr int kLongestSongFrames = 90 * 60;
    Frontend::GameInput& input = fe().m_gameData.m_input;
    input.m_song = m_song;
    input.m_professional = professional;
    input.m_players = 2;
    const AutoPlayer leader(0, *m_remote, lead);
    const AutoPlayer follower(1, SecondRemote(), follow);
    const auto& screen = Show<Frontend::GameScreen>();
    for (int frame = 0; frame < kLongestSongFrames && !screen.IsFinished(); ++frame) RunFrames(1);
    EXPECT_TRUE(screen.IsFinished());
    Show<Frontend::Screen>();
    // This refers to the shared game data, so a caller has to read it before the next dance.
    return fe().m_gameData.m_output;
  }

  std::vector<Note> StepsAndGestures(bool professional, bool male) const {
    const auto chart = std::make_unique<GLMRGame::GLMRDance>();
    // The second argument is a temporary that is gone after this statement, so the notes must be
    // read from the chart alone.
    chart->GetStepDataFromMidi(m_song->Midi(professional, male),
                               std::make_unique<GLMRMidi::Midi>().get());
    EXPECT_EQ(std::ranges::count_if(chart->AllNotes(), GLMRGame::IsEndMarker), 1);
    std::vector<Note> notes;
    std::ranges::copy_if(chart->AllNotes(), std::back_inserter(notes), GLMRGame::IsStepOrGesture);
    return notes;
  }

  const SongData* m_song = nullptr;

 private:
  test::Remote& SecondRemote() {
    // The second remote is plugged in once, on first use, and serves every later dance of the
    // test. The frames in between let the game notice it before its pad is handed over.
    if (!m_second) {
      m_second = &test::PlugRemote(1);
      RunFrames(3);
      fe().SetController(1, qorIO::PadManager::GetPad(1));
    }
    return *m_second;
  }

  test::Remote* m_second = nullptr;
};

TEST_P(SongTest, FaultlessDancersGetFullMarksOnEveryChart) {
  for (const bool professional : {false, true}) {
    for (const Frontend::ScoreData& result : Dance(professional, {}, {}).m_scores) {
      SCOPED_TRACE(professional ? "professional" : "amateur");
      EXPECT_THAT(result.m_marks, Each(10u));
      EXPECT_EQ(result.m_completed, 1.0f);
      // An amateur can take the two lower places of the table, and a professional the top one.
      EXPECT_GT(result.m_score, m_song->m_highScores[professional ? 2 : 1]);
    }
  }
}

TEST_P(SongTest, TheVideosBeatsFallOnTheSteps) {
  const std::vector<double> energies = EnergyOf(m_song->m_video);
  // One chart is enough here, as the question is whether the video keeps time with the song.
  std::vector<Note> notes = StepsAndGestures(true, true);
  ASSERT_FALSE(notes.empty());
  // Each half by itself, or a drift could average out.
  const size_t half = notes.size() / 2;
  EXPECT_LE(std::abs(LagOfAttacks(energies, std::span(notes).first(half))), 10);
  EXPECT_LE(std::abs(LagOfAttacks(energies, std::span(notes).subspan(half))), 10);
}

TEST_P(SongTest, EveryTrainingSegmentHasSomethingToPractise) {
  for (const bool professional : {false, true}) {
    for (const bool male : {false, true}) {
      const std::vector<Note> notes = StepsAndGestures(professional, male);
      size_t covered = 0;
      for (unsigned segment = 0; segment < SongData::NUM_SEGMENTS; ++segment) {
        const float start = m_song->SegmentStart(professional, segment);
        const float end = m_song->SegmentEnd(professional, segment);
        const size_t count = std::ranges::count_if(notes, [&](const Note& note) {
          // A segment includes its start but not its end, so a note on a boundary belongs to the
          // later segment only. The last segment has a marker in place of an end and takes all
          // that remains.
          return note.m_fTime >= start && (end == SongData::kEndOfSong || note.m_fTime < end);
        });
        EXPECT_GE(count, 2u) << "segment " << segment;
        covered += count;
      }
      // Equal totals show that no note falls between two segments and none is counted twice.
      EXPECT_EQ(covered, notes.size());
    }
  }
}

using RoundTest = SongTest;

TEST_P(RoundTest, AGoodAmateurPassesAndAWeakOneDoesNot) {
  // With half a frame of rounding, the steps land within 50 ms.
  constexpr DanceStyle kGood = {.hits = 0.85f, .jitter = 0.04f};
  // Both styles have the same jitter, so only the share of hits separates them. Half a frame is
  // about 8 ms, which with 40 ms of jitter makes some 48.
  constexpr DanceStyle kWeak = {.hits = 0.4f, .jitter = 0.04f};
  const uint32_t required = m_song->RequiredScore(false);
  // The good dancer is first the lead and then the follow, so passing cannot hinge on one
  // partner's chart. The index 1 - good picks the other player.
  for (const int good : {0, 1}) {
    const auto& results =
        Dance(false, good == 0 ? kGood : kWeak, good == 1 ? kGood : kWeak).m_scores;
    EXPECT_GE(results[good].TotalMarks(), required);
    EXPECT_LT(results[1 - good].TotalMarks(), required);
    // Entry 0 is the lowest place of the table, so the weak dancer does not enter it at all.
    EXPECT_LT(results[1 - good].m_score, m_song->m_highScores[0]);
  }
}

// The song's code becomes the test's name, so a song file may have only letters, digits and
// underscores before its extension.
std::string NameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Disc, SongTest, testing::ValuesIn(SongCodes(true)), NameOf);
// RoundTest is the same fixture under a second suite name, which lets its test run without the
// lessons.
INSTANTIATE_TEST_SUITE_P(Disc, RoundTest, testing::ValuesIn(SongCodes(false)), NameOf);

}  // namespace
