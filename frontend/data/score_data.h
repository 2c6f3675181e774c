// One player's result of one dance, as the results screens show it and the high scores keep it.
#pragma once

#include <cstdint>

namespace Frontend {

struct ScoreData {
  static constexpr int kNumJudges = 3;

  void SetZero() { *this = {}; }
  uint32_t TotalMarks() const { return m_marks[0] + m_marks[1] + m_marks[2]; }

  int32_t m_score = 0;
  float m_completed = 0.0f;
  float m_perfectHit = 0.0f;
  float m_hitDelta = 0.0f;
  float m_flairHit = 0.0f;  // -1 when the dance has no flair step.
  float m_linkHit = 0.0f;   // -1 when it has no linked step.
  float m_comboMultiplier = 0.0f;
  float m_gesturePerformance = 0.0f;
  int32_t m_highestComboMultiplier = 0;
  int32_t m_longestCombo = 0;
  uint32_t m_marks[kNumJudges] = {};  // Out of 10, by judge index.
};

// A judge's verdict, 0 to 1, as a mark out of 10, rounded up.
unsigned FloatToUnsignedScore(float mark);
// Combos give their maximum, and the completed share is left at 0.
void AverageScores(ScoreData& out, const ScoreData* in, unsigned n);

}  // namespace Frontend
