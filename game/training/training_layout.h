// Where the training room's feet and statistics stand, in screen units, and their pictures. It is
// read once, at start-up.
#pragma once

#include <array>

#include "engine/gfx/qor_gl.h"
#include "game/chart/notes.h"
#include "game/display/dance_layout.h"
#include "game/training/foot_handler.h"

class LuaWrapper;

inline constexpr int kMaxFeet = GLMRGame::kNumFeet;
// A foot's positions are the four directions, and then neutral.
inline constexpr int kMaxDirections = GLMRGame::kNumDirections + 1;
inline constexpr int kNeutralPosition = GLMRGame::kNumDirections;

// In screen units.
inline float gOnePixelX = 0.0f;
inline float gOnePixelY = 0.0f;

struct TrainingLayout {
  using Pos = FootHandler::Pos;
  template <typename T>
  using PerDirection = std::array<T, GLMRGame::kNumDirections>;
  template <typename T>
  using PerPosition = std::array<T, kMaxDirections>;

  // How brightly a direction's picture is lit. Neutral has only the first level.
  static constexpr int kNumLevels = 5;
  using Levels = std::array<TextureHandle, kNumLevels>;

  // The points of a row of statistics: where its two labels end, and its two columns' centres.
  enum StatPoint : int { kHitPoint, kAccuracyPoint, kLeftFootPoint, kRightFootPoint, kStatPoints };
  using StatRow = std::array<Pos, kStatPoints>;

  static void PreLoad();

  static inline PerPosition<GLMRGame::PerFoot<Pos>> m_FootTargetPositions;
  static inline GLMRGame::PerFoot<Pos> m_TrainingFootPos;  // Where each foot is now.
  static inline GLMRGame::PerFoot<PerPosition<Levels>> m_TrainingFootTex = {};
  static inline PerDirection<TextureHandle> m_DirectionArrowTex = {};
  static inline PerDirection<StatRow> m_TrainingStatsPositions;

 private:
  static void SetupStatPositions();
  static void SetupTargerPositions();
  static void SetupDirectionPositions();
  static void SetupTrainingFeet();
  // From the table of names on top of the script's stack.
  static void LoadFootPictures(LuaWrapper& script, int foot, int position);
};
