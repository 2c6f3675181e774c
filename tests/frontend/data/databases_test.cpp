/*
 * Loads a small set of sample Lua tables and checks the databases built from them: how dancers,
 * couples, songs and styles find one another, and what becomes of missing, unknown or malformed
 * entries. The Lua text given to LoadData changes the sample tables before the databases are
 * filled. Bad entries are reported and loading carries on, so the tests take the reports and then
 * look at what is left.
 */
#include "frontend/data/game_data.h"
#include "tests/support/sample_data.h"

namespace Frontend {
namespace {

using Databases = test::SampleDataTest;
using test::TakeReports;

TEST_F(Databases, LinkDancersCouplesSongsAndStyles) {
  const FEData& data = LoadData();

  const PairData& first = Pair("ann+bob");
  EXPECT_STREQ(first.m_name, "Ann & Bob");
  EXPECT_STREQ(first.Male().m_fullName, "Bob Smith");
  EXPECT_STREQ(Pair("cal+dee").Female().m_code, "dee");
  EXPECT_EQ(data.m_pairs.PairFor(*data.m_characters.Get("fox")), data.m_pairs[2]);
  EXPECT_EQ(data.m_pairs.Starters().Num(), 1);
  // The order within a code matters: the celebrity comes first and then the pro, whichever of them
  // is the man.
  EXPECT_EQ(data.m_pairs.Get("bob+ann"), nullptr);

  EXPECT_EQ((*data.m_pairSongs.SongsFor("cal+dee"))[1], &Song("three"));
  EXPECT_EQ(data.m_pairSongs.SongsFor("eve+fox"), nullptr);
  EXPECT_EQ(data.m_pairSongs.SongsFor("nobody"), nullptr);
  EXPECT_EQ(data.m_pairSongs.PairFor(Song("two")), &first) << "the first couple to list it";
  EXPECT_EQ(data.m_styleSongs.StyleOf(Song("solo")), data.m_styles.Get("waltz"));

  const SongData& drill = *data.m_trainingSongs.Get("drill");
  EXPECT_STREQ(drill.m_name, "text 5");
  // Training songs are kept apart, so lookups among the ordinary songs, couples and styles find
  // nothing.
  EXPECT_EQ(data.m_songs.IndexOf(drill), -1);
  EXPECT_EQ(data.m_pairSongs.PairFor(drill), nullptr);
  EXPECT_EQ(data.m_styleSongs.StyleOf(drill), nullptr);
}

TEST_F(Databases, SongsTakeTheirKeysOrDefaults) {
  LoadData({{"Songs.lua", R"(
    local one, two = Songs[1], Songs[2]
    one.midi, one.midi_P_F, one.video_wii, one.start, one.placeholder = "X", "Y", "v.bik", 1.5, true
    one.segments = { ProSegments = { { "START", 30 }, { 30, 60 }, { 60, "END" } } }
    two.segments = { ProSegments = { { 1, 2 }, { 3, 4 }, { 5, 6 } },
                     AmSegments = { { "END", "START" }, { 7, 8 }, { 9, 10 } } })"}});

  const SongData& one = Song("one");
  // The arguments are professional, then male. The key midi_P_F serves the professional woman; the
  // other combinations fall back to midi.
  EXPECT_STREQ(one.Midi(true, false), "Y");
  EXPECT_STREQ(one.Midi(true, true), "X");
  EXPECT_STREQ(one.Midi(false, false), "X");
  EXPECT_STREQ(one.m_video, "v.bik");
  EXPECT_EQ(one.m_start, 1.5f);
  EXPECT_TRUE(one.m_placeholder);
  EXPECT_EQ(one.RequiredScore(true), 24);
  EXPECT_EQ(one.m_highScores[0], 10000);
  EXPECT_EQ(one.m_highScores[2], 30000);
  EXPECT_EQ(one.SegmentStart(false, 2), 60.0f) << "amateurs borrow the professional segments";
  // The word END is read as kEndOfSong where a segment ends, but as 0 where one starts.
  EXPECT_EQ(one.SegmentEnd(false, 2), SongData::kEndOfSong);

  const SongData& two = Song("two");
  EXPECT_STREQ(two.Midi(false, true), "ChaCha01");
  EXPECT_STREQ(two.m_video, "chacha01a");
  EXPECT_EQ(two.SegmentEnd(true, 1), 4.0f);
  EXPECT_EQ(two.SegmentEnd(false, 1), 8.0f);
  EXPECT_EQ(two.SegmentStart(false, 0), 0.0f) << "a word in the wrong place";
  EXPECT_EQ(two.SegmentEnd(false, 0), 0.0f);

  // Segments are numbered from 0 to 2, so 3 is reported and gives 0.
  EXPECT_EQ(two.SegmentEnd(true, 3), 0.0f);
  EXPECT_TRUE(TakeReports("seg < NUM_SEGMENTS"));
}

TEST_F(Databases, EntriesThatNameSomethingUnknownAreReportedByNameAndLeftOut) {
  // Several bad entries go in at the front of their lists, so the good ones behind them would
  // shift if a bad one were not left out.
  const FEData& data = LoadData({
      {"Pairings.lua",
       "table.insert(Pairs, 1, { celebrity = 'zed', pro = 'bob', starter = true })"},
      {"PairSongs.lua", R"(table.insert(PairSongs[1].songs, 1, "lost")
                           table.insert(PairSongs, 1, { pair = "zed+bob", songs = { "solo" } }))"},
      {"StyleSongs.lua", R"(StyleSongs[1].songs[4] = "gone"
                            StyleSongs[2] = { style = "polka", songs = { "solo" } })"},
  });

  for (const char* name : {"zed", "lost", "zed+bob", "gone", "polka", "solo"}) {
    // The quotes keep zed from also matching zed+bob.
    EXPECT_EQ(TakeReports('"' + std::string(name) + '"'), 1) << name;
  }
  EXPECT_EQ(data.m_pairs.Num(), 3);
  // The couple left out was marked as a starter and must not be counted.
  EXPECT_EQ(data.m_pairs.Starters().Num(), 1);
  EXPECT_EQ(data.m_pairSongs.Num(), 2);
  EXPECT_EQ((*data.m_pairSongs.SongsFor("ann+bob"))[0], &Song("one"));
  EXPECT_EQ(data.m_styleSongs.Num(), 1);
  EXPECT_EQ(data.m_styleSongs[0]->Num(), 3);
}

TEST_F(Databases, MalformedEntriesAreReportedAndLoadingGoesOn) {
  const FEData& data = LoadData({
      {"People.lua", "Characters[6].male = 0; Characters[7] = 'nonsense'"},
      {"Songs.lua", R"(Songs[1].HighScoresWII, Songs[1].RequiredScorePro = nil, nil
                       Songs[2].RequiredScorePro = 1e30
                       Songs[5] = song(nil))"},
      {"PairSongs.lua", "for i = 1, 11 do PairSongs[1].songs[i] = 'one' end"},
  });

  for (const char* report : {"element 7", "m.IsMale()", "strBufferHighScores", "RequiredScorePro",
                             "Error: value", "m_num < MAX"}) {
    EXPECT_EQ(TakeReports(report), 1) << report;
  }
  // The fifth song is dropped, while the first stays in the list with its missing professional
  // score read as 0.
  EXPECT_EQ(data.m_songs.Num(), 4);
  EXPECT_EQ(Song("one").RequiredScore(true), 0);
  EXPECT_EQ(Song("one").RequiredScore(false), 18);
  // Eleven songs are more than the list can hold; it is filled up to MAX and the rest is left out.
  EXPECT_EQ(data.m_pairSongs[0]->Num(), PairSongs::MAX);
}

TEST_F(Databases, ARegularGameWalksItsCouplesSongsAndStopsAtTheLast) {
  GameInput in(LoadData());
  SinglePlayerData game;
  game.Reset(&Pair("cal+dee"));
  // Reset starts at the couple's first song, so one step leads to the second.
  game.Increment();
  SetGameInputSongFromSinglePlayer(in, game);
  EXPECT_EQ(in.m_song, &Song("three"));

  // This step goes past the couple's last song. The index is reported and the earlier choice stays
  // in m_song.
  game.Increment();
  SetGameInputSongFromSinglePlayer(in, game);
  EXPECT_TRUE(TakeReports("index >= 0 && index < songs->Num()"));
  EXPECT_EQ(in.m_song, &Song("three"));
}

}  // namespace
}  // namespace Frontend
