// The chain of hits, and the multiplier that it earns.
#include <algorithm>

#include "game/scoring/score_manager.h"
#include "media/sound/dance_sound.h"

namespace GLMRScoreManager {
namespace {

struct ComboLevel {
  int chainAbove;
  int multiplier;
  float crowdLevel;
};
// A level is reached when the chain exceeds chainAbove, so the fifth hit in a row brings the
// multiplier 2. Rows must rise in every column, because both loops below rely on that order.
constexpr ComboLevel kComboLevels[] = {
    {0, 1, 0.0f}, {4, 2, 0.25f}, {14, 3, 0.5f}, {24, 4, 0.75f}, {39, 5, 1.0f},
};

}  // namespace

// AddHit calls this after it has paid the hit, so the hit that reaches a level still earns the old
// multiplier.
void ScoreManager::IncrementComboHit() {
  ++m_iChain;
  const int multiplierBefore = m_iComboMultiplier;
  for (const ComboLevel& level : kComboLevels) {
    if (m_iChain <= level.chainAbove || m_iComboMultiplier >= level.multiplier) continue;
    m_iComboMultiplier = level.multiplier;
    // The level is shared by both players and outlives DecrementComboMulti, so climbing back to a
    // level already cheered stays silent until a chain is reset.
    if (mComboSoundLevel < level.crowdLevel) {
      mComboSoundLevel = level.crowdLevel;
      DanceSound::playParameter(DanceSound::Crowd_Combo, "param02", level.crowdLevel);
      DanceSound::play(DanceSound::UI_ComboUp);
    }
  }
  if (m_iComboMultiplier > multiplierBefore) ShowComboRise(m_iComboMultiplier);

  m_iHighestMultiplier = std::max(m_iHighestMultiplier, m_iComboMultiplier);
  m_iLongestChain = std::max(m_iLongestChain, m_iChain);
}

// Falls to the foot of the level below the highest one that is reached.
void ScoreManager::DecrementComboMulti() {
  const ComboLevel* below = kComboLevels;
  for (const ComboLevel& level : std::span(kComboLevels).subspan(1)) {
    // The multiplier is tested too because a fall leaves the chain exactly on a level's foot. A
    // chain of 24 with multiplier 4 drops to 14 and 3, while 24 with multiplier 3 drops to 4 and
    // 2.
    if (m_iChain >= level.chainAbove && m_iComboMultiplier >= level.multiplier) below = &level - 1;
  }
  m_iChain = below->chainAbove;
  m_iComboMultiplier = below->multiplier;
}

void ScoreManager::ResetChain() {
  mComboSoundLevel = 0.0f;
  m_iChain = 0;
  m_iComboMultiplier = 1;
}

void ScoreManager::ResetScoreMultiplyer() {
  m_iHighestMultiplier = std::max(m_iHighestMultiplier, m_iComboMultiplier);
  m_iComboMultiplier = 1;
}

}  // namespace GLMRScoreManager
