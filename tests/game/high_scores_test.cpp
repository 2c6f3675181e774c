/*
 * Checks the high-score table against small sample data: a table is built from what LoadData
 * returns, results go in through InsertHighScore, and a song's row is read back with GetTopThree.
 * A row holds its three scores in ascending order, so index 2 is the best and index 0 is the one
 * that a newcomer pushes out. Tests that need other data hand LoadData lines of Lua for the
 * scripts they change. What the code reports on odd data is counted with TakeReports.
 */
#include "game/high_scores/high_scores.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "tests/support/reports.h"
#include "tests/support/sample_data.h"

namespace HighScores {
namespace {

using Scores = std::array<int, 3>;
using HighScoreTable = test::SampleDataTest;

Scores ScoresOf(const HSEntry& row) {
  return {row.m_scores[0].m_data.m_score, row.m_scores[1].m_data.m_score,
          row.m_scores[2].m_data.m_score};
}

TEST_F(HighScoreTable, AScoreTakesItsPlaceButNeverDisplacesItsEqual) {
  const Frontend::FEData& data = LoadData();
  constexpr int kNowhere = -1;
  // The place is the index at which the new score lands, and the lowest score drops out of the
  // row. A score of 30000 goes in below the 30000 already there, at index 1, and 10000 is lost. A
  // score of 10000 merely equals the lowest and is refused.
  const struct {
    int score;
    int place;
    Scores row;
  } cases[] = {
      {10000, kNowhere, {10000, 20000, 30000}},
      {10001, 0, {10001, 20000, 30000}},
      {30000, 1, {20000, 30000, 30000}},
      {35000, 2, {20000, 30000, 35000}},
  };
  for (const auto& [score, place, expected] : cases) {
    SCOPED_TRACE(score);
    HSManager table(data);
    const Frontend::ScoreData result{.m_score = score};
    EXPECT_EQ(table.IsNewHighScore(result, Song("one"), nullptr), place != kNowhere);
    EXPECT_EQ(table.InsertHighScore(result, "ABC", Song("one"), nullptr), place != kNowhere);
    EXPECT_EQ(table.m_modified, place != kNowhere);

    const HSEntry row = table.GetTopThree(Song("one"), nullptr);
    EXPECT_EQ(ScoresOf(row), expected);
    for (int k = 0; k < HSEntry::kNumScores; ++k) {
      EXPECT_STREQ(row.m_scores[k].m_initials, k == place ? "ABC" : "---");
    }
    // After an insertion expected[0] is the new lowest score, and equalling that is not enough
    // either.
    EXPECT_FALSE(table.IsNewHighScore({.m_score = expected[0]}, Song("one"), nullptr));
  }
}

TEST_F(HighScoreTable, ASongHasOneRowForEachCoupleThatDancesIt) {
  HSManager table(LoadData());
  const Frontend::ScoreData best{.m_score = 99999};

  // With no couple given, the one call writes to both rows of the song. Initials are cut to five
  // letters.
  EXPECT_TRUE(table.InsertHighScore(best, "TOOLONG", Song("two"), nullptr));
  EXPECT_STREQ(table.m_entries[1].m_characterCode, "ann");
  EXPECT_STREQ(table.m_entries[2].m_characterCode, "cal");
  for (const int row : {1, 2}) EXPECT_STREQ(table.m_entries[row].m_scores[2].m_initials, "TOOLO");

  // No row belongs to this song, so nothing can be inserted, and GetTopThree falls back on the row
  // of the song "one".
  EXPECT_FALSE(table.IsNewHighScore(best, Song("solo"), nullptr));
  EXPECT_FALSE(table.InsertHighScore(best, "ABC", Song("solo"), nullptr));
  EXPECT_STREQ(table.GetTopThree(Song("solo"), nullptr).m_songCode, "one");
}

TEST_F(HighScoreTable, SeedingStopsAtTheLastRow) {
  // Adds 47 copies of the second couple, enough to fill the table to its last row.
  const HSManager table(LoadData({
      {"Pairings.lua", "for i = 4, 50 do Pairs[i] = Pairs[2] end"},
  }));
  EXPECT_STREQ(table.m_entries[HSManager::kMaxEntries - 1].m_songCode, "three");
  EXPECT_FALSE(table.m_modified);
  EXPECT_STREQ(table.m_playerInitials[0], "   ");
}

TEST_F(HighScoreTable, MissingSongsGetTheRowsThatANewTableHas) {
  // Saved while the second couple was unknown; it shares the song "two" with the first.
  HSManager table(LoadData({{"Pairings.lua", "Pairs[2] = Pairs[3]; Pairs[3] = nil"}}));
  EXPECT_EQ(test::TakeReports("unknown pair"), 1);
  ASSERT_TRUE(table.InsertHighScore({.m_score = 99999}, "WON", Song("two"), nullptr));
  // The 99999 pushed 10000 out of the built-in row.
  const Scores earned = {20000, 30000, 99999};

  table.AddMissingSongs(LoadData());
  const HSManager fresh(LoadData());
  for (const char* song : {"one", "two", "three"}) {
    for (const HSEntry& expected : fresh.m_entries) {
      if (std::strcmp(expected.m_songCode, song) != 0) continue;
      SCOPED_TRACE(std::string(song) + " of " + expected.m_characterCode);
      // Rows are matched by song and dancer, not by index, because a row added later need not
      // stand where a new table has it.
      const HSEntry* row = std::ranges::find_if(table.m_entries, [&](const HSEntry& entry) {
        return std::strcmp(entry.m_songCode, song) == 0 &&
               std::strcmp(entry.m_characterCode, expected.m_characterCode) == 0;
      });
      ASSERT_NE(row, std::end(table.m_entries));
      // The new row of a song that has one already is alike to it; the others are built in.
      const bool shared = std::strcmp(song, "two") == 0;
      EXPECT_EQ(ScoresOf(*row), shared ? earned : ScoresOf(expected));
      EXPECT_STREQ(row->m_scores[2].m_initials, shared ? "WON" : "---");
    }
  }
}

// A row keeps 127 characters of a code, and a code is compared as the row keeps it.
TEST_F(HighScoreTable, ACodeTooLongForItsRowStillFindsTheRow) {
  // These are Lua expressions, spliced into the scripts below. At 128 characters each code is one
  // longer than a row can keep.
  const std::string song = "('s'):rep(128)", dancer = "('d'):rep(128)";
  const struct {
    const char* what;
    std::map<std::string, std::string> changes;
    int reports;
  } cases[] = {
      {"song",
       {{"Songs.lua", "Songs[1].codeName = " + song},
        {"PairSongs.lua", "PairSongs[1].songs[1] = " + song},
        {"StyleSongs.lua", "StyleSongs[1].songs[1] = " + song},
        {"strings/TextEnum/LanguageStrings.lua",
         "String[('SONGS_k' .. " + song + "):sub(1, 127)] = 1"}},
       1},
      {"dancer",
       {{"People.lua", "Characters[1].codeName = " + dancer},
        {"Pairings.lua", "Pairs[1].celebrity = " + dancer},
        {"PairSongs.lua", "PairSongs[1].pair = (" + dancer + " .. '+bob'):sub(1, 31)"}},
       0},
  };
  for (const auto& [what, changes, reports] : cases) {
    SCOPED_TRACE(what);
    const Frontend::FEData& data = LoadData(changes);
    EXPECT_EQ(test::TakeReports("code too long"), reports);
    const Frontend::SongData& one = *data.m_songs[0];
    HSManager table(data);
    const HSManager loaded = table;

    table.AddMissingSongs(data);
    // If the shortened code were not matched with the full one, the song would seem to be missing
    // and would get another row.
    EXPECT_EQ(std::memcmp(table.m_entries, loaded.m_entries, sizeof table.m_entries), 0);

    EXPECT_TRUE(table.IsNewHighScore({.m_score = 99999}, one, nullptr));
    EXPECT_TRUE(table.InsertHighScore({.m_score = 99999}, "WON", one, nullptr));
    EXPECT_EQ(table.GetTopThree(one, nullptr).m_scores[2].m_data.m_score, 99999);
  }
}

TEST_F(HighScoreTable, AFullTableTakesNoMissingSong) {
  HSManager table(LoadData({{"Pairings.lua", "for i = 4, 50 do Pairs[i] = Pairs[2] end"}}));
  table.AddMissingSongs(
      LoadData({{"PairSongs.lua", "PairSongs[3] = { pair = 'eve+fox', songs = { 'solo' } }"}}));
  // With no room left the new song is dropped: the last row stays, the lookup falls back on "one",
  // and the table does not count as modified.
  EXPECT_STREQ(table.m_entries[HSManager::kMaxEntries - 1].m_songCode, "three");
  EXPECT_STREQ(table.GetTopThree(Song("solo"), nullptr).m_songCode, "one");
  EXPECT_FALSE(table.m_modified);
}

TEST_F(HighScoreTable, EachPlayersLastThreeLettersAreRemembered) {
  HSManager table(LoadData());
  table.RecordPlayerInitials(1, "WXYZ");

  // Exactly three characters are written and no terminator, so the fourth "?" must survive. A
  // player without recorded initials gets three spaces and false.
  char letters[] = "????";
  EXPECT_FALSE(table.GetPlayerInitials(0, letters));
  EXPECT_STREQ(letters, "   ?");
  EXPECT_TRUE(table.GetPlayerInitials(1, letters));
  EXPECT_STREQ(letters, "WXY?");
}

}  // namespace
}  // namespace HighScores
