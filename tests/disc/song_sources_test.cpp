// What the builder makes of an edit to the songs, the cast or the sound's recipes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/support/paths.h"
#include "tools/disc/recipes.h"

namespace {

namespace fs = std::filesystem;

// A copy of the disc's sources.
class SongSourcesTest : public testing::Test {
 protected:
  // The edits go to a copy, so the real sources stay as they are and each test starts from them
  // afresh.
  SongSourcesTest() { fs::copy(test::ContentDir(), m_copy.path(), fs::copy_options::recursive); }

  // Replaces only the first occurrence, so the text to find must be long enough to single out its
  // place. If it has gone from the sources, the test fails here with the file's name instead of
  // going on to a puzzling mismatch.
  void Edit(const char* file, std::string_view from, std::string_view to) {
    std::string text = test::ReadFile(m_copy.path() / file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " no longer has " << from;
    test::WriteFile(m_copy.path() / file, text.replace(at, from.size(), to));
  }

  // Keys by file name, so that two loads can be compared whatever order the jobs come in. Nothing
  // is made for this.
  std::map<std::string, std::string> Keys() const {
    std::map<std::string, std::string> keys;
    for (const disc::Job& job : disc::LoadJobs(m_copy.path())) keys[job.name] = job.key;
    return keys;
  }

  // What stops the builder on its way to one file; empty if nothing does.
  std::string FaultInMaking(std::string_view name) const {
    // Loading is inside the try as well, because some mistakes may show before any job runs. A
    // name that no job bears also gives an empty string.
    try {
      for (const disc::Job& job : disc::LoadJobs(m_copy.path())) {
        if (job.name != name) continue;
        job.PushField("make");
        job.Call(0, 1);
      }
    } catch (const std::exception& fault) {
      return fault.what();
    }
    return "";
  }

 private:
  test::TempDir m_copy;
};

// The edit swaps one note for another. Besides the song's video and its four charts, Songs.lua is
// remade, since all the songs share it.
TEST_F(SongSourcesTest, ChangingATuneRemakesOnlyThatSong) {
  const auto before = Keys();
  Edit("songs/burnt_caramel.lua", ". e a b c' - b a", ". e a b c' - a e");
  std::vector<std::string> remade;
  for (const auto& [name, key] : Keys()) {
    if (key != before.at(name)) remade.push_back(name);
  }
  EXPECT_THAT(remade, testing::UnorderedElementsAre(
                          "video/dances/burnt_caramel.bik", "Songs.lua",
                          "Midi/burnt_caramel_A_M.mid", "Midi/burnt_caramel_A_F.mid",
                          "Midi/burnt_caramel_P_M.mid", "Midi/burnt_caramel_P_F.mid"));
}

// One edit and the complaint it must cause: the first "from" in "file" becomes "to", and then
// "product" is made. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct Mistake {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* product;
  const char* message;  // A regular expression.
};

constexpr const char* kWaltz = "songs/lantern_waltz.lua";
constexpr const char* kWaltzChart = "Midi/lantern_waltz_A_M.mid";

// The complaint may name another file than the edited one: giving the waltz round 2 is reported
// for sunny_intervals, which already claims it. For TooLong, a tempo of 80 in place of 100
// stretches the song by 1.25, from some 70 seconds to 88.
constexpr Mistake kMistakes[] = {
    {"UnknownCouple", kWaltz, "Barnaby+Inez", "Nobody", "Songs.lua", "lantern_waltz.lua.*Nobody"},
    {"RoundTakenTwice", kWaltz, "round = 1", "round = 2", "Songs.lua",
     "sunny_intervals.lua: round 2 is already lantern_waltz"},
    {"NoTitle", kWaltz, "title =", "name =", "Songs.lua", "lantern_waltz.lua: title must be"},
    {"UnknownHairstyle", "figures/looks.lua", "\"bun\"", "\"loaf\"", "People.lua",
     "looks.lua: Inez: no hairstyle is called 'loaf'$"},
    {"UnknownFigure", "choreography/styles.lua", "\"shadow\"", "\"shade\"", "People.lua",
     "styles.lua: waltz: no figure is called 'shade'"},
    {"UnknownChord", kWaltz, "Bbm6", "Bbq", kWaltzChart,
     "lantern_waltz.lua: section 'ending'.*Bbq"},
    {"ShortBar", kWaltz, "db Bb G |", "db Bb |", kWaltzChart,
     "lantern_waltz.lua: section 'ending': bar 1"},
    {"NoGesture", kWaltz, "lift wave", "lift", kWaltzChart,
     "lantern_waltz.lua: chart A_M: it has no gesture"},
    {"TooLong", kWaltz, "tempo = 100", "tempo = 80", "Songs.lua", "lantern_waltz.lua: it lasts 88"},
    {"StepBesideAGesture", "charts/timing.lua", "gesture = 1,", "gesture = 0,",
     "Midi/piping_hot_P_M.mid", "piping_hot.lua: chart P_M: .* too close to a gesture"},
    {"EasierLaterRound", "charts/plan.lua", "pace = 0.95", "pace = 0.5", "Songs.lua",
     "sunny_intervals.lua: chart A_. is no harder"},
    {"PartnersAlike", "charts/choreographer.lua", "variant.pro, variant.role",
     "variant.pro, 'lead'", "Songs.lua", "lantern_waltz.lua: .* notes fall with the lead's"},
    {"BankTooLarge", "sound/banks.lua", "= 870400", "= 40000", "Sound/Wii/OrvikVO/Trophy.fsb",
     "room for 4000"},
};

class MistakeTest : public SongSourcesTest, public testing::WithParamInterface<Mistake> {};

TEST_P(MistakeTest, StopsTheBuildAndSaysWhere) {
  const Mistake& mistake = GetParam();
  Edit(mistake.file, mistake.from, mistake.to);
  // The pattern may match anywhere in the message. If nothing went wrong the message is empty,
  // which none of the patterns match.
  EXPECT_THAT(FaultInMaking(mistake.product), testing::ContainsRegex(mistake.message));
}

// Uses the mistake's own name, so a failure reads as UnknownChord and not as a number.
INSTANTIATE_TEST_SUITE_P(Sources, MistakeTest, testing::ValuesIn(kMistakes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
