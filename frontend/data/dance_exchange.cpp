/*
 * Carries a dance's set-up from GameInput into the DanceManager and the training room, and turns
 * the manager's scores into a GameOutput afterwards. CopyGameInput runs five small steps, one of
 * which CopyGameStartTime can repeat alone. The song and level stored in the manager on the way in
 * are what CopyGameOutput reads on the way out, so the result does not depend on what GameInput
 * holds by then.
 */
#include "frontend/data/dance_exchange.h"

#include "engine/debug/assert.h"
#include "game/dance/dance_manager.h"
#include "game/training/training_room.h"

namespace Frontend {
namespace {

using GLMRGame::DanceManager;

// Danced when no song has been chosen.
constexpr const char* kTestVideo = "video/dances/chacha01.bik";
constexpr const char* kTestChart = "test/Midi/chacha01.mid";

// Player 2 takes the opposite part only when dancing as a partner: with m_male true, m_partner
// gives a man and a woman, and without it both dance the man's part.
bool DancesMalePart(const GameInput& in, int player) {
  return player == GLMRGame::kPlayerTwo && in.m_partner ? !in.m_male : in.m_male;
}

void Filenames(DanceManager& dance, const GameInput& in) {
  const SongData* song = in.m_song;
  dance.SetVideoFilename(song ? song->m_video : kTestVideo);
  // Both players get a chart even in a game for one. The part picks the chart, so this and Players
  // must both go by DancesMalePart.
  for (int player = 0; player < GLMRGame::MAX_PLAYERS; ++player) {
    const bool male = DancesMalePart(in, player);
    dance.SetMidiFilename(song ? song->Midi(in.m_professional, male) : kTestChart, player);
  }
}

void Players(DanceManager& dance, const GameInput& in) {
  GLMRGame::SetNumPlayers(in.m_players);
  for (int player = 0; player < GLMRGame::MAX_PLAYERS; ++player) {
    dance.SetPlayerSex(player, DancesMalePart(in, player) ? GLMRGame::kMale : GLMRGame::kFemale);
  }
}

void StartTime(DanceManager& dance, const GameInput& in) {
  dance.SetStepStartTime(in.m_song ? in.m_song->m_start : 0.0f);
}

void Placeholder(DanceManager& dance, const GameInput& in) {
  dance.m_bPlaceholder = in.m_song && in.m_song->m_placeholder;
}

void Song(DanceManager& dance, const GameInput& in) {
  dance.m_pSong = in.m_song;
  dance.m_bPro = in.m_professional;
}

}  // namespace

void CopyGameInput(DanceManager& dance, const GameInput& in) {
  Filenames(dance, in);
  Players(dance, in);
  StartTime(dance, in);
  Placeholder(dance, in);
  Song(dance, in);
}

void CopyGameStartTime(DanceManager& dance, const GameInput& in) { StartTime(dance, in); }

void CopyTrainingInput(TrainingRoom& room, const GameInput& in) {
  QOR_ASSERT_TEXT(in.m_training, "in.Training()");
  const SongData* song = in.m_song;
  // The segment is kWholeRoutine, -1, when no single segment is wanted; the room's times are then
  // left as they were.
  if (!QOR_ASSERT(song) || in.m_segment < 0) return;
  room.SetStartEndTimes(song->SegmentStart(in.m_professional, in.m_segment),
                        song->SegmentEnd(in.m_professional, in.m_segment));
}

void CopyScoreData(ScoreData& out, GLMRScoreManager::ScoreManager& scores) {
  out = {
      .m_score = scores.m_iScore,
      .m_completed = scores.GetTotalCompletedPer(),
      .m_perfectHit = scores.GetAveragePerfectHit(),
      .m_hitDelta = scores.GetAverageHitDelta(),
      .m_flairHit = scores.GetAverageFlairHit(),
      .m_linkHit = scores.GetAverageLinkHit(),
      .m_comboMultiplier = scores.GetAverageComboMultiplier(),
      .m_gesturePerformance = scores.GetAverageWiiGesterPerformance(),
      .m_highestComboMultiplier = scores.GetHighestComboMultiplier(),
      .m_longestCombo = scores.GetLongestCombo(),
      .m_marks = {FloatToUnsignedScore(scores.GetVerrasScore()),
                  FloatToUnsignedScore(scores.GetPozsScore()),
                  FloatToUnsignedScore(scores.GetToviksScore())},
  };
}

void CopyGameOutput(GameOutput& out, DanceManager& dance) {
  dance.PayOutStars();
  out.m_players = GLMRGame::NumPlayers();
  for (int player = 0; player < GLMRGame::MAX_PLAYERS; ++player) {
    // A lone player fills both records, so that the average is that player's.
    CopyScoreData(out.m_scores[player], dance.m_ScoreManager[player < out.m_players ? player : 0]);
  }
  AverageScores(out.m_average, out.m_scores, GLMRGame::MAX_PLAYERS);

  out.m_song = dance.m_pSong;
  out.m_professional = dance.m_bPro;
  // Without a song nothing is required, so even zero marks complete the dance; otherwise an
  // average equal to the requirement is enough. This reads the song and level just stored in out.
  const int required = out.m_song ? out.m_song->RequiredScore(out.m_professional) : 0;
  out.m_completed = out.m_average.TotalMarks() >= static_cast<uint32_t>(required);
}

}  // namespace Frontend
