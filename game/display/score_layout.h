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
  PerSide<float> x = {};
  float y = 0.0f;
  float life = 0.0f;        // Seconds.
  float alphaDecay = 0.0f;  // A frame.
  float rise = 0.0f;        // A frame.
  PerSide<qorMath::vector3> holdText;
};

// The sparks of a held step.
struct HeldStarEmitters {
  PerSide<qorMath::vector3> position;
  PerSide<qorMath::vector3> direction;
};

struct ScorePositions {
  qorMath::vector3 score;
  qorMath::vector3 comboScore;
  // One for each multiplier. That of x1 is never drawn.
  std::array<qorMath::vector3, kMaxComboMultiplier> comboStars;
};

struct ScoreLayout {
  PropPositions props;
  HeldStarEmitters emitters;
  ScorePositions score;
};

}  // namespace GLMRScoreManager
