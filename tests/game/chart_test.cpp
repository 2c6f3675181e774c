/*
 * Builds MIDI files in memory, puts them on a test disc, loads them into a GLMRDance and compares
 * the notes, tempos and counts that come out with figures worked out by hand. Store names the
 * files by their position, and Read loads one by number into the fixture's single chart, so
 * several files can pass through the same object in turn. Where a file is faulty, the tests also
 * take the loader's reports by a piece of their text. After a plain Tempo(0) a tick lasts a
 * millisecond, so ticks there read as milliseconds. The last test needs no disc and checks the
 * meaning of note numbers directly.
 */
#include "game/chart/chart.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "tests/support/console_test.h"
#include "tests/support/midi_file.h"

namespace {

using namespace GLMRGame;
using namespace test::notes;
using test::MidiFile;
using test::MidiTrack;
using test::TakeReports;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ChartTest : public test::ConsoleTest {
 protected:
  // Stored as "0.mid", "1.mid" and so on.
  void Store(const std::vector<std::string>& charts) {
    test::Files files;
    // The name is made before the element is added, so size() is still the index of the file being
    // stored.
    for (const std::string& bytes : charts) files.emplace_back(NameOf(files.size()), bytes);
    InsertDisc(files);
  }
  // Loads into the same chart and midi each time, so a second Read also checks that nothing of the
  // first is left over.
  void Read(size_t number) { chart.GetStepDataFromMidi(NameOf(number).c_str(), &midi); }
  void Load(const std::vector<MidiTrack>& tracks) {
    Store({MidiFile(tracks)});
    Read(0);
  }

  template <typename T>
  std::vector<T> Each(T Note::*member) {
    std::vector<T> values;
    for (const Note& note : chart.AllNotes()) values.push_back(note.*member);
    return values;
  }
  // Pointwise also compares the lengths, so a missing or extra note fails here and not only a
  // wrong time. The tolerance is a tenth of a millisecond.
  static auto AreSeconds(const std::vector<float>& seconds) {
    return Pointwise(FloatNear(1e-4f), seconds);
  }

  GLMRMidi::Midi midi;
  GLMRDance chart;

 private:
  static std::string NameOf(size_t number) { return std::to_string(number) + ".mid"; }
};

TEST_F(ChartTest, TimesNotesByTheTempoMapWhicheverTrackHoldsIt) {
  const auto addTempos = [](MidiTrack track) {
    return track.Tempo(0, 1000000).Tempo(1000, 250000);
  };
  const auto addLeft = [](MidiTrack track) {
    return track.Note(500, kLeftFootUp, 1000).Note(2000, kLeftFootUp, 500);
  };
  const auto addRight = [](MidiTrack track) { return track.Note(2000, kRightFootUp, 500); };
  // The same events twice: first all in one track, then with the tempos in a track of their own.
  Store({MidiFile({addRight(addLeft(addTempos({})))}),
         MidiFile({addTempos({}), addLeft({}), addRight({})})});

  for (size_t file : {0, 1}) {
    Read(file);
    // With 500 ticks to a quarter, a tick lasts 2 ms up to tick 1000, which is at 2.0 s, and 0.5
    // ms after it. The first note runs from tick 500 (1.0 s) to tick 1500 (2.0 + 0.25 s), so its
    // 1.25 s span the change. Tick 2000 falls at 2.5 s.
    EXPECT_THAT(Each(&Note::m_fTime), AreSeconds({1.0f, 2.5f, 2.5f}));
    EXPECT_THAT(Each(&Note::m_fDuration), AreSeconds({1.25f, 0.25f, 0.25f}));
    EXPECT_EQ(chart.m_nLinks, 1);
    EXPECT_NEAR(chart.GetTempo(1).m_fTime, 2.0f, 1e-4f);
    EXPECT_EQ(chart.GetTempo(1).m_iMsPerQuarter, 250);
    // Asking for a tempo past the last one gives a time of -1.
    EXPECT_EQ(chart.GetTempo(3).m_fTime, -1.0f);
  }
}

TEST_F(ChartTest, PairsNoteEventsAndSkipsEverythingElse) {
  // The system-exclusive event carries 0x90 as data, which must not be read as a note-on, and 0xC0
  // has one data byte where 0xE0 has two. A wrong length for any of them would put the reader out
  // of step for the notes that follow.
  Load({MidiTrack()
            .Tempo(0)
            .Event(0, {0xFF, 0x03, 2, 'h', 'i'})
            .Event(0, {0xF0, 2, 0x90, 0xF7})
            .Event(0, {0xC0, 5})
            .Event(0, {0xE0, 0, 64})
            .Event(1000, {0x92, kLeftFootUp, 100})
            .Event(1200, {kRightFootUp, 90})       // Running status.
            .Event(1500, {kLeftFootUp, 100})       // Sounding already.
            .Event(2000, {0x95, kRightFootUp, 0})  // A note-off, on another channel.
            .Event(3000, {0x82, kLeftFootUp, 0})
            .Event(4000, {0x90, kLeftFootDown, 9})  // Never ends.
            .Note(499500, kLeftFootLeft)});         // Ends too late.

  EXPECT_THAT(Each(&Note::m_uNote), ElementsAre(kLeftFootUp, kRightFootUp));
  EXPECT_THAT(Each(&Note::m_uChannel), ElementsAre(2, 2));
  EXPECT_THAT(Each(&Note::m_fDuration), AreSeconds({2.0f, 0.8f}));
}

TEST_F(ChartTest, ClassifiesTapsFlairLinksAndDroppedNotes) {
  Load({MidiTrack()
            .Tempo(0)
            .Note(1000, kLeftFootUp, 449, kFlair)
            .Note(2000, kLeftFootUp, 451)
            .Note(3000, kLeftFootUp)
            .Note(3000, kRightFootUp)
            .Note(3000, kRightFootDown)
            .Note(4000, kTwist, 4000)
            .Note(5000, kRightFootLeft)
            .Note(6000, kRightFootLeft, kTap, 40)
            .Note(7000, kEndMarker)});

  // A length of 449 ms becomes a tap of no duration, while 451 ms stays a hold: the line between
  // them lies at 0.45 s.
  EXPECT_EQ(chart.m_Notes[0].m_fDuration, 0.0f);
  EXPECT_TRUE(chart.m_Notes[1].IsHeld());
  EXPECT_EQ(chart.m_nFlairs, 1);
  // Links point at each other by index, 2 to 3 and 3 to 2. The third step at the same moment gets
  // no partner.
  EXPECT_THAT(Each(&Note::m_iLink), ElementsAre(-1, -1, 3, 2, -1, -1, -1, -1, -1));
  EXPECT_FALSE(IsStepOrGesture(chart.m_Notes[7]));
  // The last note that counts is the one at 5.0 s, as neither the weak note 7 nor the end marker
  // does. The last to end is the twist, index 5, which runs until 8.0 s.
  EXPECT_EQ(chart.m_iLastNote, 6);
  EXPECT_EQ(chart.m_iLastEndingNote, 5);
}

TEST_F(ChartTest, WithoutATempoKeepsEveryLengthAndBeatsTwiceASecond) {
  Load({MidiTrack().Note(1000, kLeftFootUp, 10)});
  EXPECT_EQ(TakeReports("m_nTempoChanges > 0"), 1);
  // With a tempo, 10 ms would have been cut to a tap of length zero.
  EXPECT_THAT(Each(&Note::m_fDuration), AreSeconds({0.01f}));
  EXPECT_FLOAT_EQ(chart.BeatLength(0), 0.5f);
}

TEST_F(ChartTest, AFileThatCannotBeTimedIsReportedAndEmpty) {
  const MidiTrack track = MidiTrack().Tempo(0).Note(1000, kLeftFootUp);
  // A division with its top bit set, as in 0xE728, counts SMPTE frames instead of ticks to a
  // quarter. Only three files are stored, so the fourth Read asks for a name that is not on the
  // disc.
  Store({MidiFile({track}, 0), MidiFile({track}, 0xE728), "no chart at all"});
  size_t file = 0;
  for (const char* complaint :
       {"no time division", "SMPTE", "no time division", "cannot be read"}) {
    Read(file++);
    EXPECT_EQ(TakeReports(complaint), 1) << complaint;
    EXPECT_TRUE(chart.NotesInPlay().empty());
    test::TakeAllReports();
  }
}

TEST_F(ChartTest, AFileThatIsCutShortIsNamedAndKeepsItsWholeNotes) {
  const MidiTrack first = MidiTrack().Tempo(0).Note(1000, kLeftFootUp);
  const MidiTrack second = MidiTrack().Note(2000, kRightFootUp);
  const std::string whole = MidiFile({first, second});
  // The first file loses the last bytes of its second track, so that track's note is no longer
  // whole. The second loses the entire track, though its header still promises two.
  Store({whole.substr(0, whole.size() - 6), whole.substr(0, whole.size() - second.Chunk().size())});
  for (size_t file : {0, 1}) {
    Read(file);
    EXPECT_EQ(TakeReports(std::to_string(file) + ".mid is cut short"), 1);
    EXPECT_THAT(Each(&Note::m_fTime), AreSeconds({1.0f}));
  }
}

TEST_F(ChartTest, DropsWhatItsTablesCannotHold) {
  std::vector<MidiTrack> tracks(17);
  for (int i = 0; i < 17; ++i) tracks[i].Tempo(0).Note(1000 * i, kLeftFootUp);
  MidiTrack crowded;
  // Two tempos more than the 128 that fit, hence two reports below, and 76 notes more than the
  // 1024 that do.
  for (int i = 0; i < 130; ++i) crowded.Tempo(1000 * i);
  for (int i = 0; i < 1100; ++i) crowded.Note(200 * i, 1);
  Store({MidiFile(tracks), MidiFile({crowded})});

  Read(0);
  EXPECT_EQ(TakeReports("more than 16 tracks"), 1);
  EXPECT_EQ(chart.m_nNotes, 16);

  Read(1);
  EXPECT_EQ(TakeReports("m_nTempoChanges < kMAX_TempoChanges"), 2);
  EXPECT_EQ(chart.m_nNotes, 1024);
  EXPECT_EQ(chart.m_iLastNote, 1023);
}

TEST_F(ChartTest, SurvivesDamagedFiles) {
  MidiTrack steps;
  // Pairs of notes share a start, so there are links to make, and the lengths run from 100 to 460
  // ticks, on both sides of the tap limit.
  for (int i = 0; i < 24; ++i) steps.Note(300 * (i / 2), 48 + i % 16, 100 + 90 * (i % 5));
  const std::string sound = MidiFile({MidiTrack().Tempo(0).Tempo(2000, 400000), steps});

  // The seed is fixed and the numbers are used raw, because the standard library's distributions
  // may differ between platforms. A file number in a failure therefore names the same damage on
  // the next run.
  std::mt19937 random(5);
  std::vector<std::string> damaged(4000, sound);
  for (std::string& bytes : damaged) {
    // One to six harms each. A cut at 0 can leave nothing, and the check for that keeps the next
    // modulo from dividing by zero.
    for (size_t harm = 1 + random() % 6; harm > 0 && !bytes.empty(); --harm) {
      const size_t at = random() % bytes.size();
      switch (random() % 8) {
        case 0:
          bytes.resize(at);
          break;
        case 1:
          bytes.erase(at, 1);
          break;
        case 2:
          bytes.insert(at, 1 + random() % 4, '\xFF');
          break;
        case 3:
          bytes.replace(at, 3, 3, '\0');
          break;
        // Half of the eight draws land here and overwrite a single byte.
        default:
          bytes[at] = static_cast<char>(random());
      }
    }
  }
  Store(damaged);

  for (size_t file = 0; file < damaged.size(); ++file) {
    Read(file);
    // Damage may or may not draw a report, so whatever came is thrown away and only the notes are
    // judged.
    test::TakeAllReports();
    ASSERT_TRUE(std::ranges::is_sorted(Each(&Note::m_fTime))) << file;
    for (const Note& note : chart.NotesInPlay()) {
      ASSERT_TRUE(std::isfinite(note.EndTime()) && note.m_fDuration >= 0.0f) << file;
    }
  }
}

TEST(NotesTest, NumbersMeanFeetDirectionsAndGestures) {
  const Direction directions[] = {kLeft, kDown, kRight, kUp};
  const std::vector<int> gestures = {45, 47, 36, 37, 38, 40, 41, 43};
  for (int number = 0; number < 256; ++number) {
    const Step step = NoteToStep(number);
    // The integer division picks out 48 to 51 for the right foot and 60 to 63 for the left. Within
    // each four the remainder gives the direction: 62 % 4 is 2, a step to the right.
    ASSERT_EQ(step.valid, number / 4 == 48 / 4 || number / 4 == 60 / 4) << number;
    if (step.valid) {
      EXPECT_EQ(step.foot, number < 60 ? kRightFoot : kLeftFoot);
      EXPECT_EQ(step.direction, directions[number % 4]);
    }
    const auto found = std::ranges::find(gestures, number);
    // A gesture's number is its place in the list above, so 45 gives 0, 43 gives 7, and 46, which
    // is not listed, gives -1.
    EXPECT_EQ(NoteToWave(number).gesture, found == gestures.end() ? -1 : found - gestures.begin());
  }
}

}  // namespace
