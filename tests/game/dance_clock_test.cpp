// The dance clock against the song as it comes out of the speaker.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "frontend/data/pause_lock.h"
#include "platform/audio/test_speaker.h"
#include "platform/console.h"
#include "tests/support/dance_rig.h"
#include "tests/support/reports.h"

namespace {

using namespace std::chrono_literals;
using namespace test::notes;
using test::DanceRig;
using test::MidiTrack;

constexpr float kSongSeconds = 60.0f;
constexpr float kStepStart = 1.0f;
constexpr float kTolerance = 0.02f;
constexpr int kClicksPerSecond = 4;

// A song of nothing but clicks, from which a listener can tell how far it has got.
class DanceClockTest : public testing::Test {
 protected:
  // The rig is a member and so is built before this body runs. The recording starts with the rig
  // ready and the song not yet played on.
  DanceClockTest() { platform::audio::StartRecording(); }

  // The furthest that the clock strays from the song while the song plays on to `seconds`.
  float WorstErrorUntil(float seconds) {
    // Starts from zero in each call, while m_heard carries on, so a call measures only the stretch
    // since the one before it.
    float worst = 0.0f;
    while (m_heard < seconds && !rig.dance().m_bFinished) {
      rig.UpdateAndRecord();
      Listen();
      // The clock counts from the start of the steps, one second into the song, hence the offset.
      // During that first second the clock stands at 0 and the difference is large, which is why
      // the tests drop the result for it.
      worst = std::max(worst, std::abs(rig.clock() + kStepStart - m_heard));
      rig.Show();
    }
    // A dance that finished early would leave the loop with a small error and seem to have kept
    // time.
    EXPECT_GE(m_heard, seconds);
    return worst;
  }

  DanceRig rig{{.charts = {MidiTrack().Tempo(0)},
                .videoSeconds = kSongSeconds,
                .stepStartTime = kStepStart,
                .song = Clicks()}};

 private:
  static constexpr int kClickSpacing = DanceRig::kSongRate / kClicksPerSecond;

  static std::vector<int16_t> Clicks() {
    std::vector<int16_t> song(kSongSeconds * DanceRig::kSongRate);
    // There is no click at 0. The first stands one spacing in, so the number of clicks heard times
    // the spacing is the position of the latest.
    for (size_t i = kClickSpacing; i < song.size(); i += kClickSpacing) song[i] = INT16_MAX;
    return song;
  }

  // Reads the left samples only. A loud sample within half a spacing of the last click belongs to
  // that click and is not counted again. Eight clicks and 100 samples more mean 2 s plus 100
  // samples. As each click sets the count right, a speaker running fast adds no lasting error to
  // m_heard.
  void Listen() {
    const std::vector<float> stereo = platform::audio::TakeRecording();
    for (size_t i = 0; i < stereo.size(); i += 2) {
      ++m_sinceClick;
      if (stereo[i] < 0.1f || m_sinceClick < kClickSpacing / 2) continue;
      ++m_clicks;
      m_sinceClick = 0;
    }
    m_heard = static_cast<float>(m_clicks * kClickSpacing + m_sinceClick) / DanceRig::kSongRate;
  }

  int m_clicks = 0;
  int m_sinceClick = 0;
  float m_heard = 0.0f;
};

TEST_F(DanceClockTest, WaitsForTheSongsStartAndThenKeepsToIt) {
  // A speaker 0.1% fast gains 60 ms over the minute, three times the tolerance, unless the clock
  // follows the song.
  platform::audio::SetSampleClockSpeed(1.001);
  WorstErrorUntil(0.9f);
  EXPECT_EQ(rig.clock(), 0.0f);
  WorstErrorUntil(4.0f);
  const float worst = WorstErrorUntil(kSongSeconds - 0.2f);
  EXPECT_LT(worst, kTolerance);
  RecordProperty("worst_microseconds", static_cast<int>(worst * 1e6f));
}

TEST_F(DanceClockTest, ComesBackWithinTwoSecondsOfAStall) {
  WorstErrorUntil(10.0f);
  platform::Stall(200ms);
  // 12.2 is the 10 s already played, the 0.2 s stall and the two seconds allowed for catching up.
  EXPECT_GT(WorstErrorUntil(12.2f), kTolerance);
  EXPECT_LT(WorstErrorUntil(20.0f), kTolerance);
}

TEST(DanceTimeTest, PausingIsLockedOutWhileTheLanesSlide) {
  DanceRig rig({.charts = {MidiTrack().Tempo(0).Note(3000, kLeftFootUp, 1000),
                           MidiTrack().Tempo(0).Note(5000, kLeftFootUp)}});
  // The later chart decides when the lanes leave: its last step is at 5.0 s, and pausing is locked
  // again between 1.4 and 1.7 s after it. The times must rise, since the rig only runs forwards.
  for (const auto& [time, locked] :
       {std::pair{0.8f, true}, {1.2f, false}, {6.4f, false}, {6.7f, true}}) {
    rig.RunUntil(time);
    EXPECT_EQ(Frontend::PauseLock::ms_locked, locked) << time;
  }
}

TEST(DanceTimeTest, ADanceWithoutATempoStillReachesItsEnd) {
  DanceRig rig({.charts = {MidiTrack().Note(2000, kLeftFootUp)}, .videoSeconds = 4.0f});
  EXPECT_EQ(test::TakeReports("m_nTempoChanges > 0"), 1);
  rig.RunToTheEnd();
  // Nobody plays, so the one step is judged as a miss, which shows that the clock ran past it.
  EXPECT_EQ(rig.scores().m_nJudged, 1);
}

}  // namespace
