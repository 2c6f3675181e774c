// Where one player's score display puts its pieces, in screen units.
#pragma once

#include <array>

#include "engine/math/math.h"
#include "game/scoring/hit_type.h"

namespace GLMRScoreManager {

template <typename T>
using PerSide = std::array<T, kNumSides>;

inline constexpr int kMaxComboMultiplier = 5;

// Props are the signs that say how well a step was hit.
struct PropPositions {
  qorMath::vector3 Sign(Side side) const {
    return {side == kLeftSide ? m_propPositionsLFootX : m_propPositionsRFootX, m_propPositionsY};
  }
  qorMath::vector3 HoldText(Side side) const {
    if (side == kLeftSide) return {m_LeftSideHoldTextX, m_LeftSideHoldTextY};
    return {m_RightSideHoldTextX, m_RightSideHoldTextY};
  }

  float m_propPositionsLFootX = 0.0f;
  float m_propPositionsRFootX = 0.0f;
  float m_propPositionsY = 0.0f;
  float m_propDecayRate = 0.0f;       // The seconds that a sign lasts.
  float m_propAlphaDecayRate = 0.0f;  // A frame.
  float m_propMoveSpeed = 0.0f;       // Upwards, a frame.
  float m_LeftSideHoldTextX = 0.0f;
  float m_LeftSideHoldTextY = 0.0f;
  float m_RightSideHoldTextX = 0.0f;
  float m_RightSideHoldTextY = 0.0f;
};

// The sparks of a held step.
struct HeldStarEmitters {
  qorMath::vector3 Position(Side side) const {
    if (side == kLeftSide) return {m_leftHeldStarEmitterX, m_leftHeldStarEmitterY};
    return {m_rightHeldStarEmitterX, m_rightHeldStarEmitterY};
  }
  qorMath::vector3 Direction(Side side) const {
    return side == kLeftSide ? m_emitterDirectionLeft : m_emitterDirectionRight;
  }

  float m_leftHeldStarEmitterX = 0.0f;
  float m_leftHeldStarEmitterY = 0.0f;
  float m_rightHeldStarEmitterX = 0.0f;
  float m_rightHeldStarEmitterY = 0.0f;
  qorMath::vector3 m_emitterDirectionLeft;
  qorMath::vector3 m_emitterDirectionRight;
};

struct ScorePositions {
  float m_scorePosX = 0.0f;  // The middle of the score bar.
  float m_scorePosY = 0.0f;
  float m_comboScorePosX = 0.0f;
  float m_comboScorePosY = 0.0f;
  // One for each multiplier. That of x1 is never drawn.
  std::array<qorMath::vector3, kMaxComboMultiplier> m_ComboStarPositions;
};

struct ScoreLayout {
  PropPositions props;
  HeldStarEmitters emitters;
  ScorePositions score;
};

}  // namespace GLMRScoreManager
