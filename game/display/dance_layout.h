// Where the dance display's pieces stand, in screen units. It is read once, at start-up, and is
// the same for every dance.
#pragma once

#include <array>

#include "game/chart/notes.h"
#include "game/dance/players.h"
#include "game/display/bezier.h"
#include "game/display/score_layout.h"

namespace GLMRGame {

template <typename T>
using PerPlayer = std::array<T, MAX_PLAYERS>;
template <typename T>
using PerFoot = std::array<T, kNumFeet>;

// The top-left corners of the frames behind the lanes.
inline float gPlayerOneTrackPosX = 0.0f;
inline float gPlayerOneTrackPosY = 0.83482f;
inline float gPlayerTwoTrackPosX = 0.0f;
inline float gPlayerTwoTrackPosY = 0.1f;

inline PerPlayer<qorMath::vector3> gPedistalPos;
// The top of each lane's hold strip.
inline PerPlayer<PerFoot<qorMath::vector3>> gTrackMaskPos;
inline PerPlayer<qorMath::vector3> gPlayerTagPos;
inline float gPlayerTagDisplayTime = 0.0f;

// Poses for hands that would hint at a gesture. The cues show a whole silhouette instead.
inline constexpr int kNumHandHints = 14;
inline std::array<float, kNumHandHints> gHandOffsetX;
inline std::array<float, kNumHandHints> gHandOffsetY;
inline std::array<float, kNumHandHints> gHandAngle;  // Radians.
inline std::array<int, kNumHandHints> gHandAction;

struct DanceLayout {
  static void SetupScorePositions();
  static void SetupTrackPositions();
  static void SetupBSplines();
  static void InitWaveData();

  // A step comes down its track curve from the end and is due at the start, where the dock is.
  // Left alone, it then runs along the exit curve in the same way.
  static inline PerPlayer<PerFoot<BezierMath>> m_bzPlayerTrackCurve;
  static inline PerPlayer<PerFoot<BezierMath>> m_bzPlayerExitCurve;
  // What the script gave for each of them.
  static inline PerPlayer<PerFoot<CurvePoints>> m_vbzPoints;
  static inline PerPlayer<PerFoot<CurvePoints>> m_vbzExitPoints;
  static inline PerPlayer<GLMRScoreManager::ScoreLayout> m_ScoreLayout;
};

// Player two's display is player one's upside down: this is the sign of "down" for each.
constexpr float Downwards(int player) { return player == kPlayerOne ? 1.0f : -1.0f; }

}  // namespace GLMRGame
