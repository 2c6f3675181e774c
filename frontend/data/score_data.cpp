/*
 * Turns judges' verdicts into whole marks, and condenses several results into one by clearing the
 * output, summing in a single pass and dividing at the end.
 */
#include "frontend/data/score_data.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/math/math.h"

namespace Frontend {
namespace {

constexpr float kTopMark = 10.0f;

constexpr float ScoreData::*kAverages[] = {
    &ScoreData::m_perfectHit, &ScoreData::m_hitDelta,        &ScoreData::m_flairHit,
    &ScoreData::m_linkHit,    &ScoreData::m_comboMultiplier, &ScoreData::m_gesturePerformance,
};

}  // namespace

unsigned FloatToUnsignedScore(float mark) {
  // The product must be a float: in double, 0.8f times 10 is a shade over 8 and would give 9.
  const float outOfTen = mark * kTopMark;
  return static_cast<unsigned>(std::max(qorMath::ToInt(std::ceil(outOfTen)), 0));
}

void AverageScores(ScoreData& out, const ScoreData* in, unsigned n) {
  // Clearing comes first, so no results give all zeros, and `out` must not be one of the records
  // in `in`.
  out.SetZero();
  if (n == 0) return;

  // Scores are 32 bits each, and their sum may not fit in that.
  int64_t total = 0;
  for (const ScoreData& one : std::span(in, n)) {
    total += one.m_score;
    for (const auto average : kAverages) out.*average += one.*average;
    for (int judge = 0; judge < ScoreData::kNumJudges; ++judge) {
      out.m_marks[judge] += one.m_marks[judge];
    }
    out.m_highestComboMultiplier =
        std::max(out.m_highestComboMultiplier, one.m_highestComboMultiplier);
    out.m_longestCombo = std::max(out.m_longestCombo, one.m_longestCombo);
  }

  // Rounds up: marks that add up to 22 over three results give (22 + 2) / 3 = 8.
  for (uint32_t& mark : out.m_marks) mark = (mark + n - 1) / n;
  out.m_score = static_cast<int32_t>(total / n);
  for (const auto average : kAverages) out.*average /= static_cast<float>(n);
}

}  // namespace Frontend
