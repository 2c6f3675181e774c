/*
 * Checks how scores are written and what the trophy screen announces. The trophy test plays one
 * career on a single profile and a single screen, so the news in each row depends on the trophies
 * won in the rows before it, and the rows cannot be reordered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontend/screens/results/result_screen.h"
#include "frontend/screens/results/set_completed_screen.h"
#include "tests/support/frontend_test.h"

namespace Frontend {
namespace {

TEST(FormatScore, PutsACommaBeforeEveryThirdDigitFromTheRight) {
  // The cases 999 and 1000 stand on either side of the first comma, and the last one needs two.
  const std::pair<int, const char*> kCases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& [score, expected] : kCases) {
    char text[32];
    FormatScore(text, score);
    EXPECT_STREQ(text, expected);
  }
}

using TrophyTest = test::FrontendTest;

// The disc has four couples, of which the first two are open from the start.
TEST_F(TrophyTest, SaysWhatEachSetOfAWholeCareerHasWon) {
  const struct {
    int couple;
    bool professional;
    const char* news;
  } kSets[] = {
      {0, false, "You have unlocked Dex Thunderly and Saffi Lumenko at amateur level\\."},
      {0, false, ""},
      {0, true, "You have unlocked Dex .* at professional level\\."},
      {1, true, "You have unlocked Odile .* at both levels\\."},
      {2, true, ""},
      {3, true, "Every couple has a professional trophy.*"},
      {3, true, ""},
      {3, false, ""},
      {2, false, ""},
      {1, false, "Every couple has an amateur trophy.*"},
  };
  auto& trophy = Make<SetCompletedScreen>();
  GameInput& input = fe().m_gameData.m_input;
  for (const auto& set : kSets) {
    SCOPED_TRACE(&set - kSets);
    const PairData& pair = *fe().m_data.m_pairs[set.couple];
    // Asked before OnEnter adds the trophy, so each couple must have been opened by an earlier row
    // or from the start.
    EXPECT_TRUE(fe().m_profile.Unlocks(set.professional).PairUnlocked(pair));
    // The song of the last round marks the set as complete.
    input.m_song = (*fe().m_data.m_pairSongs.SongsFor(pair))[SinglePlayerData::kRounds - 1];
    input.m_professional = set.professional;
    trophy.OnEnter();

    char text[256];
    trophy.SprintfMessage1(text);
    EXPECT_THAT(text, testing::StartsWith(set.professional ? "Professional" : "Amateur"));
    trophy.SprintfMessage2(text);
    // The whole text has to match, so an empty pattern accepts nothing but an empty message.
    EXPECT_THAT(text, testing::MatchesRegex(set.news));
  }
}

}  // namespace
}  // namespace Frontend
