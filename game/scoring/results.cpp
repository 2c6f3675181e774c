// The statistics of a dance, and the marks that the judges make of them.
#include <algorithm>

#include "game/scoring/score_manager.h"

namespace GLMRScoreManager {
namespace {

constexpr float kLowestMark = 0.05f;

float Ratio(auto part, auto whole, float whenNone) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : whenNone;
}

}  // namespace

float ScoreManager::GetTotalCompletedPer() const {
  return std::max(0.0f, Ratio(m_nHits - m_nBadReleases, m_nJudged, 0.0f));
}

float ScoreManager::GetAverageHitDelta() const { return Ratio(m_fAccuracyCredit, m_nJudged, 0.0f); }

float ScoreManager::GetAveragePerfectHit() const { return Ratio(m_nPerfectHits, m_nJudged, 0.0f); }

float ScoreManager::GetAverageFlairHit() const {
  return Ratio(m_nFlairsHit, m_nFlairsJudged, kNotCounted);
}

float ScoreManager::GetAverageLinkHit() const {
  return Ratio(m_nLinksHit, m_nLinksJudged, kNotCounted);
}

float ScoreManager::GetAverageComboMultiplier() const {
  return Ratio(m_fComboSum, m_nHits, kNotCounted);
}

float ScoreManager::GetAveHitForFoot(int direction, int side) const {
  const int hits = m_nDirHits[direction][side];
  return Ratio(hits, hits + m_nDirMisses[direction][side], kNotCounted);
}

float ScoreManager::GetAveAccForFoot(int direction, int side) const {
  return Ratio(m_fDeltaSum[direction][side], m_nDirHits[direction][side], 0.0f);
}

float ScoreManager::GetAverageWiiGesterPerformance() const {
  return Ratio(m_fGestureEarned, m_fGesturePossible, 1.0f);
}

float ScoreManager::GetLastSampleScore() const {
  return Ratio(m_iSampleSum, std::min(m_nJudged, kSampleCount), 0.0f);
}

// The weights are those of accuracy, flair and gestures.
float ScoreManager::GetVerrasScore() const { return getJudgeScore(0.2f, 0.0f, 0.0f); }
float ScoreManager::GetPozsScore() const { return getJudgeScore(0.0f, 0.0f, 0.35f); }
float ScoreManager::GetToviksScore() const { return getJudgeScore(0.0f, 0.4f, 0.25f); }

// Whatever weight is left over goes to the share of steps completed.
float ScoreManager::getJudgeScore(float accuracyWeight, float flairWeight,
                                  float gestureWeight) const {
  const float completionWeight = 1.0f - accuracyWeight - flairWeight - gestureWeight;
  // A dance that asks for no flair is not marked down for showing none.
  const float flair = Ratio(m_nFlairsHit, m_nFlairsJudged, 1.0f);
  const float mark = accuracyWeight * GetAverageHitDelta() +
                     completionWeight * GetTotalCompletedPer() + flairWeight * flair +
                     gestureWeight * GetAverageWiiGesterPerformance();
  return std::clamp(mark, kLowestMark, 1.0f);
}

}  // namespace GLMRScoreManager
