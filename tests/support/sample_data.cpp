/*
 * Puts a disc of small Lua databases and a numbered string table in place and loads the front
 * end's data from it. LoadData has to run before Song or Pair, which look into the data that it
 * made.
 */
#include "tests/support/sample_data.h"

#include "engine/text/language.h"

namespace test {
namespace {

// Goes in front of both song files, so that `song 'one'`, a Lua call without parentheses, gives a
// whole entry.
const std::string kSongMaker = R"(
  function song(code)
    return { codeName = code, RequiredScoreAmateur = 18, RequiredScorePro = 24,
             HighScoresWII = { 30000, 20000, 10000 } }
  end
)";

const Files kScripts = {
    {"People.lua", R"(
      local function person(code, name, male, celebrity)
        return { codeName = code, shortName = name, fullName = name .. " Smith", male = male,
                 celebrity = celebrity }
      end
      Characters = { person("ann", "Ann", 0, 1), person("bob", "Bob", 1, 0),
                     person("cal", "Cal", 1, 1), person("dee", "Dee", 0, 0),
                     person("eve", "Eve", 0, 1), person("fox", "Fox", 1, 0) })"},
    {"Pairings.lua", R"(
      Pairs = { { celebrity = "ann", pro = "bob", starter = true },
                { celebrity = "cal", pro = "dee" }, { celebrity = "eve", pro = "fox" } })"},
    {"Songs.lua", kSongMaker + "Songs = { song 'one', song 'two', song 'three', song 'solo' }"},
    {"TrainingSongs.lua", kSongMaker + "Songs = { song 'drill' }"},
    {"strings/TextEnum/LanguageStrings.lua", R"(
      String = { SONGS_kone = 1, SONGS_ktwo = 2, SONGS_kthree = 3, SONGS_ksolo = 4,
                 SONGS_kdrill = 5 })"},
    {"Styles.lua", R"(Styles = { { name = "Waltz", code = "waltz" } })"},
    {"PairSongs.lua", R"(
      PairSongs = { { pair = "ann+bob", songs = { "one", "two" } },
                    { pair = "cal+dee", songs = { "two", "three" } } })"},
    {"StyleSongs.lua",
     R"(StyleSongs = { { style = "waltz", songs = { "one", "two", "three", "solo" } } })"},
};

// String 7 reads "text 7".
std::string NumberedStrings() {
  std::string table;
  for (int id = 0; id < Language::kNumberOfEntries; ++id) {
    // The zero byte is added as a character: as the literal "\0" it would count as an empty string
    // and the entries would run together.
    table += "text " + std::to_string(id) + '\0';
  }
  return table;
}

}  // namespace

const Frontend::FEData& SampleDataTest::LoadData(
    const std::map<std::string, std::string>& changes) {
  Files files = kScripts;
  for (auto& [name, script] : files) {
    // Runs after the file's own tables exist, so it can alter or replace them. A name that is not
    // in kScripts has no effect.
    if (changes.contains(name)) script += "\n" + changes.at(name);
  }
  files.emplace_back("strings/LangFiles/English_Strings.bin", NumberedStrings());
  InsertDisc(files);
  Language::Init();
  // A second call destroys the data of the first, so references that LoadData, Song or Pair gave
  // earlier must not be used after it.
  m_data = std::make_unique<Frontend::FEData>();
  return *m_data;
}

}  // namespace test
