// A star for each step or gesture that is being held. It grows livelier as the hold goes on, then
// flies off with the points that the hold earned; they count when it arrives.
#pragma once

#include <array>

#include "engine/gfx/qor_gl.h"
#include "game/dance/players.h"
#include "game/display/bezier.h"
#include "game/display/emitters.h"
#include "game/display/score_layout.h"

namespace GLMRGame {
class SpecialEffectsManager;
}

namespace GLMRScoreManager {

class FlashingStars {
 public:
  static constexpr int kMaxStars = 16;
  static constexpr int kNoStep = -1;
  static constexpr int kNoSlot = -1;

  static void PreLoad();
  // Takes that player's flight paths.
  void SetupBSplines(int player);

  // Gives the star's slot. With `fixedCoefficient` it is as lively as SetFlashingStarCoEff says.
  int AddFlashingStar(Side side, int stepId, float expectedLife, bool fixedCoefficient);
  void SetFlashingStarCoEff(int stepId, float value);
  void AddHeldBonusToStar(int stepId, float bonus, float factor);
  // The star draws these effects' particles to itself.
  void AddReceiverToStar(int stepId, const GLMRGame::EmitterTrio& emitters);
  void ShootFlashingStar(int stepId, bool success);

  // Stars that arrive add to `score`. `effects` may be null.
  void UpdateFlashingStars(int& score, GLMRGame::SpecialEffectsManager* effects);
  // Every star in flight arrives now.
  void PayOutStars(int& score);
  void DrawFlashingStars() const;

  void ResetAllHeldStars();
  void KillAllEmitters();

 private:
  struct FlashingStar {
    bool active = false;
    int stepId = kNoStep;
    int heldBonus = 0;
    Side side = kLeftSide;
    float curveParameter = 1.0f;  // Falls to 0 in flight.
    uint32_t colour = kOpaqueWhite;
    qorMath::vector3 position;
    bool shooting = false;
    bool success = false;
    bool trailStarted = false;
    float coefficient = 0.0f;  // Seconds held, or the gesture meter.
    float excitement = 0.0f;
    float scale = 0.5f;
    float expectedLife = 0.0f;
    float bonusFactor = 1.0f;
    bool fixedCoefficient = false;
    float timer = 0.0f;  // Until the hold is given up for lost.
    int level = 0;
    GLMRGame::EmitterTrio receivers;
    GLMRGame::EmitterTrio trails;
  };

  static void SetupBSplines();
  static void UpdateStarExcitement(FlashingStar& star);
  static void Fly(FlashingStar& star);
  static void Arrive(FlashingStar& star, int& score);
  static void AttractParticles(const FlashingStar& star);
  static void ResetFlashingStar(FlashingStar& star) { star = {}; }

  FlashingStar* Find(int stepId);
  void AddArrivalEffects(const FlashingStar& star, GLMRGame::SpecialEffectsManager& effects) const;

  static inline TextureHandle m_LargeStarTex = 0;
  static inline PerSide<BezierMath> m_bzALLSuccessTrackCurve[GLMRGame::MAX_PLAYERS];
  static inline PerSide<BezierMath> m_bzALLFailCurve[GLMRGame::MAX_PLAYERS];
  static inline PerSide<CurvePoints> m_vbzPoints[GLMRGame::MAX_PLAYERS];
  static inline PerSide<CurvePoints> m_vbzExitPoints[GLMRGame::MAX_PLAYERS];

  std::array<FlashingStar, kMaxStars> m_FlashingStars;
  PerSide<BezierMath> m_SuccessCurve;
  PerSide<BezierMath> m_FailCurve;
};

}  // namespace GLMRScoreManager
