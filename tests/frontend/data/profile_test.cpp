/*
 * Checks a profile's two sets of unlocks, its high scores and the byte image it is saved as. Most
 * tests fill a profile through its own calls, write it out with ImageOf and then compare bytes, or
 * read the image into a profile and compare again. The offsets here spell out the layout apart
 * from the code that writes it, so a moved or resized field fails even if writing and reading
 * still agree with each other.
 */
#include "frontend/data/profile.h"

#include <array>
#include <cstring>

#include "tests/support/sample_data.h"

namespace Frontend {
namespace {

using namespace std::string_literals;
using Image = std::array<uint8_t, Profile::kImageSize>;

// The amateur set starts at 0 and its closing guard word is at 0x288, so the professional set
// follows at 0x28c with the same layout inside.
constexpr size_t kProfessional = 0x28c;
constexpr size_t kHighScores = 0x558;
// Two 128-byte codes fill the first 0x100 bytes, then come three entries of 60 bytes: 256 + 180 =
// 436.
constexpr size_t kRowSize = 436;
constexpr size_t kVolume = 0x8db4;

Image ImageOf(const Profile& profile) {
  Image image;
  // The filler is neither zero nor a plausible value, so a byte that WriteImage leaves alone
  // cannot pass for a written zero, for instance in the gap after a flag.
  image.fill(0xee);
  profile.WriteImage(image);
  return image;
}

void Put(Image& image, size_t offset, const std::string& bytes) {
  // Copies the characters without a terminator, and the caller must leave room for them after the
  // offset.
  std::ranges::copy(bytes, &image[offset]);
}

using ProfileTest = test::SampleDataTest;

TEST_F(ProfileTest, CouplesUnlockOneByOneAtEachDifficultyApart) {
  const FEData& data = LoadData();
  Profile profile(data);
  ProfileUnlocks& unlocks = profile.Unlocks(true);

  EXPECT_TRUE(unlocks.SongUnlocked(data.m_pairSongs, Song("two")));
  EXPECT_TRUE(unlocks.SongUnlocked(data.m_pairSongs, Song("solo")));
  EXPECT_FALSE(unlocks.SongUnlocked(data.m_pairSongs, Song("three")));

  // Couples come in the order of the data, passing over those already unlocked. The result points
  // into that data, and is null once nobody is left.
  EXPECT_EQ(UnlockAnother(unlocks, data.m_pairs), &Pair("cal+dee"));
  EXPECT_TRUE(unlocks.SongUnlocked(data.m_pairSongs, Song("three")));
  EXPECT_FALSE(profile.m_amateur.PairUnlocked(Pair("cal+dee")));
  EXPECT_EQ(UnlockAnother(unlocks, data.m_pairs), &Pair("eve+fox"));
  EXPECT_EQ(UnlockAnother(unlocks, data.m_pairs), nullptr);

  // The check comes before each mark, so it also proves that all couples but one are not enough.
  for (const PairData* pair : data.m_pairs) {
    EXPECT_FALSE(EverybodyCompleted(unlocks, data.m_pairs));
    unlocks.MarkPairCompleted(*pair);
  }
  EXPECT_TRUE(EverybodyCompleted(unlocks, data.m_pairs));

  // The one flag stands in for both lists: no couple was named or marked on this set, yet they
  // count as unlocked and completed.
  profile.m_amateur.m_everybodyUnlocked = true;
  EXPECT_TRUE(profile.m_amateur.PairUnlocked(Pair("eve+fox")));
  EXPECT_TRUE(EverybodyCompleted(profile.m_amateur, data.m_pairs));
}

TEST_F(ProfileTest, AListTakesEachCoupleOnceAndNoMoreThanTen) {
  LoadData();
  PairData pair = Pair("ann+bob");
  PairNameList list;
  // The loop runs one past the limit, giving eleven codes that differ in their first letter, 'a'
  // to 'k'. A second Add of a listed couple is silent, so the two reports both come from the
  // eleventh.
  for (int i = 0; i <= PairData::MAX_PAIRS; ++i) {
    pair.m_code[0] = static_cast<char>('a' + i);
    list.Add(pair);
    list.Add(pair);
    EXPECT_EQ(list.Contains(pair), i < PairData::MAX_PAIRS);
  }
  EXPECT_EQ(test::TakeReports("i < PairData::MAX_PAIRS"), 2);
}

TEST_F(ProfileTest, TheImageIsBigEndianAtFixedOffsetsAndLoadsBack) {
  const FEData& data = LoadData();
  Profile profile(data);
  profile.m_amateur.MarkPairCompleted(Pair("ann+bob"));
  profile.m_professional.UnlockPair(Pair("eve+fox"));
  profile.m_professional.m_everybodyUnlocked = true;
  // The values differ from field to field, and the score from byte to byte, so swapped fields or a
  // wrong byte order show up in the image.
  const ScoreData score{0x01020304, 1.0f, 2.0f, 0.5f, -1.0f, 4.0f, 8.0f, 0.25f, 5, 300, {8, 9, 10}};
  // Entries run from lowest to highest and a new one pushes out the lowest. The row held 10000,
  // 20000 and 30000; 0x01020304 is 16909060, so 20000 moves to the front and this score lands
  // last, at 0x178.
  profile.m_highScores.InsertHighScore(score, "ZOE", Song("three"), nullptr);
  profile.m_highScores.RecordPlayerInitials(1, "ZOE");
  profile.m_saveEnabled = true;
  profile.m_unsavedChanges = Profile::kNewHighScore;
  profile.m_volume = 0.75f;

  constexpr size_t kRow = kHighScores + 3 * kRowSize;
  // The s suffix keeps the zero bytes inside the literals. The first string is in two parts
  // because the 'a' of the name would otherwise be read as another digit of the hex escape before
  // it.
  const std::pair<size_t, std::string> expected[] = {
      {0x000, "\xca\xfe\xba\xbe"s + "ann+bob\0"s},
      {0x144, "ann+bob\0"s},
      {0x284, "\0\0\0\0\xde\xad\xbe\xef\xca\xfe\xba\xbe"s},
      {kProfessional + 0x024, "eve+fox\0"s},
      {kProfessional + 0x144, "\0"s},
      {kProfessional + 0x284, "\1\0\0\0\xde\xad\xbe\xef\0"s},
      {kHighScores, "one\0"s},
      {kRow, "three\0"s},
      {kRow + 0x080, "cal\0"s},
      {kRow + 0x100, "\0\0\x4e\x20"s},
      {kRow + 0x13c + 0x34, "---\0"s},
      {kRow + 0x178, "\1\2\3\4\x3f\x80\0\0\x40\0\0\0\x3f\0\0\0\xbf\x80\0\0\x40\x80\0\0"s},
      {kRow + 0x178 + 24, "\x41\0\0\0\x3e\x80\0\0\0\0\0\5\0\0\1\x2c"s},
      {kRow + 0x178 + 40, "\0\0\0\x08\0\0\0\x09\0\0\0\x0aZOE\0"s},
      {kHighScores + 0x8840, "\1\0\1   \0\0\0\0ZOE\0"s},
      {0x8dac, "\1\0\0\0\0\0\0\1\x3f\x40\0\0"s},
  };
  const Image image = ImageOf(profile);
  for (const auto& [offset, bytes] : expected) {
    EXPECT_EQ(std::string(&image[offset], &image[offset] + bytes.size()), bytes)
        << "at " << std::hex << offset;
  }

  Profile loaded(data);
  ASSERT_TRUE(loaded.ReadImage(image));
  // Comparing whole images also covers the fields that the table above does not list.
  EXPECT_TRUE(ImageOf(loaded) == image);
  EXPECT_TRUE(loaded.m_amateur.PairCompleted(Pair("ann+bob")));
}

TEST_F(ProfileTest, ALoadedProfileGetsWhatANewOneStartsWithAndKeepsWhatItHolds) {
  // Saved on a start that read no starter couple and not the second couple's songs.
  Profile spoilt(LoadData(
      {{"Pairings.lua", "Pairs[1].starter = nil"}, {"PairSongs.lua", "PairSongs[2] = nil"}}));
  spoilt.m_amateur.UnlockPair(Pair("eve+fox"));
  spoilt.m_amateur.MarkPairCompleted(Pair("eve+fox"));
  // 25000 falls between the row's 20000 and 30000, so it takes the middle place and 10000 drops
  // out.
  spoilt.m_highScores.InsertHighScore({.m_score = 25000}, "WON", Song("two"), nullptr);
  const Image image = ImageOf(spoilt);

  const FEData& data = LoadData();
  Profile profile(data);
  ASSERT_TRUE(profile.ReadImage(image));
  profile.AddMissingDefaults(data);

  for (const bool professional : {false, true}) {
    const ProfileUnlocks& unlocks = profile.Unlocks(professional);
    // The starter couple is added to both sets, while a couple that is neither a starter nor in
    // the image stays locked.
    EXPECT_TRUE(unlocks.PairUnlocked(Pair("ann+bob")));
    EXPECT_FALSE(unlocks.PairUnlocked(Pair("cal+dee")));
    EXPECT_EQ(unlocks.PairUnlocked(Pair("eve+fox")), !professional);
    EXPECT_EQ(unlocks.PairCompleted(Pair("eve+fox")), !professional);
  }
  const auto row = [&](const char* song) {
    return profile.m_highScores.GetTopThree(Song(song), nullptr);
  };
  EXPECT_STREQ(row("two").m_scores[1].m_initials, "WON");
  EXPECT_EQ(row("two").m_scores[2].m_data.m_score, 30000);
  // This row was not in the image at all, so it comes back with its starting scores and
  // placeholder initials.
  EXPECT_STREQ(row("three").m_songCode, "three");
  EXPECT_EQ(row("three").m_scores[0].m_data.m_score, 10000);
  EXPECT_STREQ(row("three").m_scores[2].m_initials, "---");

  // Once nothing is missing, it changes nothing.
  const Image repaired = ImageOf(profile);
  profile.AddMissingDefaults(data);
  EXPECT_TRUE(ImageOf(profile) == repaired);
}

TEST_F(ProfileTest, AnImageWithAnyGuardWordWrongIsNotTaken) {
  Profile profile(LoadData());
  const Image good = ImageOf(profile);
  for (const size_t guard : {size_t{0}, size_t{0x288}, kProfessional, kProfessional + 0x288}) {
    Image bad = good;
    // The changed name would show in the profile if ReadImage copied anything before it had
    // checked all four guard words.
    Put(bad, 4, "someone");
    // Flips the lowest bit of the word's last byte, so 0xbe becomes 0xbf and 0xef becomes 0xee.
    bad[guard + 3] ^= 1;
    EXPECT_FALSE(profile.ReadImage(bad));
    EXPECT_TRUE(ImageOf(profile) == good);
  }
}

TEST_F(ProfileTest, AnImageFullOfNonsenseLoadsAsASoundProfile) {
  Profile profile(LoadData());
  Image image;
  // No text in this image has a terminator. With the guard words put right below, ReadImage takes
  // it and has to bound each field itself.
  image.fill('x');
  for (const size_t unlocks : {size_t{0}, kProfessional}) {
    Put(image, unlocks, "\xca\xfe\xba\xbe");
    Put(image, unlocks + 0x288, "\xde\xad\xbe\xef");
  }

  // As big-endian floats these are a huge number, -1 and a NaN. Volume is held between 0 and 1,
  // and the NaN ends up as 1.
  const std::pair<std::string, float> volumes[] = {
      {"xxxx", 1.0f}, {"\xbf\x80\0\0"s, 0.0f}, {"\x7f\xc0\0\0"s, 1.0f}};
  for (const auto& [bytes, volume] : volumes) {
    Put(image, kVolume, bytes);
    ASSERT_TRUE(profile.ReadImage(image));
    EXPECT_EQ(profile.m_volume, volume);
  }

  const HighScores::HSEntry row = profile.m_highScores.GetTopThree(Song("one"), nullptr);
  // Each text loses its last byte to a terminator: 127 characters remain of 128, and 31 of a
  // couple's 32.
  EXPECT_EQ(std::strlen(row.m_songCode), 127u);
  EXPECT_EQ(std::strlen(row.m_characterCode), 127u);
  EXPECT_STREQ(row.m_scores[2].m_initials, "xxxxx");
  EXPECT_STREQ(profile.m_highScores.m_playerInitials[1], "xxxxxx");
  EXPECT_EQ(std::strlen(profile.m_professional.m_completed.m_names[9]), 31u);
  EXPECT_EQ(ImageOf(profile)[0x8dac], 1) << "a flag is 0 or 1";
}

}  // namespace
}  // namespace Frontend
