/*
 * Checks what passes between the menus and a dance. CopyGameInput turns the chosen song, level and
 * sex into the files the dance manager plays, and CopyGameOutput brings back the average score and
 * whether the dance was completed. The number of players set beforehand decides whose scores enter
 * the average.
 */
#include "frontend/data/dance_exchange.h"

#include <gmock/gmock.h>

#include "game/dance/dance_manager.h"
#include "tests/support/sample_data.h"

namespace Frontend {
namespace {

using testing::ElementsAre;

TEST(ScoreData, AMarkIsRoundedUpInFloat) {
  // The mark is the verdict times ten, rounded up: 0.61 gives 6.1 and so 7. In double, 0.8f * 10
  // is a little over 8 and would give 9. A negative verdict gives 0.
  const std::pair<float, unsigned> cases[] = {{0.05f, 1}, {0.61f, 7}, {0.704f, 8},
                                              {0.8f, 8},  {1.0f, 10}, {-1.0f, 0}};
  for (const auto& [verdict, mark] : cases) EXPECT_EQ(FloatToUnsignedScore(verdict), mark);
}

TEST(ScoreData, AveragingRoundsMarksUpAndTheScoreDown) {
  const ScoreData players[] = {{1001, 0.5f, 1, 2, 3, 4, 5, 6, 2, 40, {8, 8, 7}},
                               {1000, 0.7f, 3, 4, 5, 6, 7, 8, 5, 10, {6, 7, 9}}};
  ScoreData mean = players[0];
  AverageScores(mean, players, 2);

  // The mean of 1000.5 goes down to 1000, while marks of 8 and 7 average 7.5 and go up to 8. The
  // two combo records take the higher value instead of a mean.
  EXPECT_EQ(mean.m_score, 1000);
  EXPECT_THAT(mean.m_marks, ElementsAre(7, 8, 8));
  EXPECT_THAT((std::array{mean.m_completed, mean.m_perfectHit, mean.m_hitDelta, mean.m_flairHit,
                          mean.m_linkHit, mean.m_comboMultiplier, mean.m_gesturePerformance}),
              ElementsAre(0, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(mean.m_highestComboMultiplier, 5);
  EXPECT_EQ(mean.m_longestCombo, 40);
}

using DanceExchange = test::SampleDataTest;

TEST_F(DanceExchange, PlayerTwoGetsTheOtherChartOnlyAsAPartner) {
  GameInput in(LoadData(
      {{"Songs.lua", "Songs[1].midi_P_M, Songs[1].midi_P_F, Songs[1].video_wii = 'M', 'F', 'V'"}}));
  GLMRGame::DanceManager dance;
  CopyGameInput(dance, in);
  EXPECT_STREQ(dance.GetVideoFilename(), "video/dances/chacha01.bik");
  EXPECT_STREQ(dance.GetMidiFilename(1), "test/Midi/chacha01.mid");
  EXPECT_EQ(GLMRGame::NumPlayers(), 1);

  in.m_song = &Song("one");
  in.m_professional = true;
  in.m_male = false;
  // Player one has chart F because m_male is false. Player two gets M as a partner and the same F
  // otherwise.
  for (const bool partner : {true, false}) {
    in.m_partner = partner;
    CopyGameInput(dance, in);
    EXPECT_STREQ(dance.GetVideoFilename(), "V");
    EXPECT_STREQ(dance.GetMidiFilename(0), "F");
    EXPECT_STREQ(dance.GetMidiFilename(1), partner ? "M" : "F");
  }
}

TEST_F(DanceExchange, ADanceIsCompletedWhenTheAveragedMarksReachTheRequiredScore) {
  LoadData();
  SongData song = Song("one");
  GLMRGame::DanceManager dance;
  dance.m_pSong = &song;
  dance.m_ScoreManager[0].m_iScore = 5000;
  dance.m_ScoreManager[1].m_iScore = 1000;

  GameOutput out;
  GLMRGame::SetNumPlayers(2);
  CopyGameOutput(out, dance);
  EXPECT_EQ(out.m_average.m_score, 3000);
  GLMRGame::SetNumPlayers(1);
  CopyGameOutput(out, dance);
  EXPECT_EQ(out.m_average.m_score, 5000);

  // The dance points at this copy of the song, so the new limits count at the next CopyGameOutput.
  // Equal marks are enough; one too few is not.
  song.m_requiredScoreAmateur = static_cast<int>(out.m_average.TotalMarks());
  song.m_requiredScorePro = song.m_requiredScoreAmateur + 1;
  for (const bool professional : {false, true}) {
    dance.m_bPro = professional;
    CopyGameOutput(out, dance);
    EXPECT_EQ(out.m_completed, !professional);
  }
}

}  // namespace
}  // namespace Frontend
