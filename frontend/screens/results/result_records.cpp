/*
 * Chooses the record to show: the selected one for GetScoreData, and for GetFinalScore the
 * player's own record if SetFinalScores gave one.
 */
#include "frontend/screens/results/result_records.h"

#include "engine/debug/assert.h"

namespace Frontend {

const ScoreData& ResultRecords::GetScoreData() const {
  return m_selector == kAverage ? m_output.m_average : m_output.m_scores[m_selector];
}

const ScoreData& ResultRecords::GetFinalScore(int i) const {
  if (!QOR_ASSERT_TEXT(i >= 0 && i < 2, "i>=0 && i<2")) return GetScoreData();
  if (m_finalScores[i]) return *m_finalScores[i];
  // Index 0 falls back to the selected record, which may be the average.
  return i == 0 ? GetScoreData() : m_output.m_scores[1];
}

}  // namespace Frontend
