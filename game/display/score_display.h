// The half of a score manager that is seen: the rolling score, the combo stars, the signs that say
// how well a step was hit, and the sparks and stars of held steps.
#pragma once

#include "engine/gfx/qor_gl.h"
#include "game/display/emitters.h"
#include "game/display/flashing_stars.h"
#include "game/display/score_layout.h"

namespace GLMRScoreManager {

enum PropType : int { kPropMiss, kPropOk, kPropGood, kPropPerfect };
inline constexpr int kNumPropTypes = 4;

class ScoreDisplay {
 public:
  void SetPropPositions(const PropPositions& positions) { m_Layout.props = positions; }
  void SetHeldStarEmitterPos(const HeldStarEmitters& emitters) { m_Layout.emitters = emitters; }
  void SetScorePos(const ScorePositions& positions) { m_Layout.score = positions; }
  void SetupBSplines(int player) { m_Stars.SetupBSplines(player); }
  // Without one there are no bursts, and nothing else changes.
  void SetEffectsManager(GLMRGame::SpecialEffectsManager* effects) { m_pEffects = effects; }

  // Only the score bar and the combo stars slide by `yOffset`.
  void Draw(float yOffset);
  void KillAllEmitters();

  int GetShownScore() const { return m_iShownScore; }
  int GetShownMultiplier() const { return m_iShownMultiplier; }

 protected:
  // What a side has earned from the step or gesture that it is holding.
  struct HeldScoreProp {
    float alpha = 0.0f;  // Above 0 for as long as points keep coming.
    float points = 0.0f;
    float multiplier = 1.0f;
    float shownPoints = 0.0f;
    int refreshCounter = 0;
    float startTime = 0.0f;  // 0 when no step is held.
    float lastTime = 0.0f;
    float fade = 0.0f;
  };

  static void PreLoadTextures();

  void ResetDisplay();
  void ResetHeldScoreProp(Side side);
  void AddProp(unsigned hitType, PropType type);
  void AddHeldScore(unsigned hitType, float points, int stepId);
  void ShowComboRise(int multiplier);

  void RollScore(int score);
  void RollMultiplier(int multiplier);
  // Stars that arrive add to `score`.
  void UpdateProps(int& score);

  PerSide<HeldScoreProp> m_HeldProps;
  FlashingStars m_Stars;

 private:
  struct HitProp {
    qorMath::vector3 position;
    float life = 0.0f;
    float alpha = 0.0f;
    PropType type = kPropMiss;
  };

  struct HeldEmitters {
    bool started = false;
    GLMRGame::EmitterTrio emitters;
  };

  void ResetProps();
  void DrawScore(float yOffset) const;
  void DrawComboStars(float yOffset) const;
  void DrawProps();
  void DrawHeldProp(Side side);
  void PrintHeldScore(Side side, float alpha) const;

  static inline TextureHandle m_PropTextures[kNumPropTypes];
  static inline TextureHandle m_ScoreBarTex;
  static inline TextureHandle m_ComboHudStarTex[2];
  static inline TextureHandle m_ComboHudStarOn;

  ScoreLayout m_Layout;
  GLMRGame::SpecialEffectsManager* m_pEffects = nullptr;
  int m_iShownScore = 0;
  int m_iScoreCountdown = 0;
  int m_iShownMultiplier = 1;
  float m_fMultiplierCountdown = 0.0f;
  PerSide<HitProp> m_HitProps;
  PerSide<HeldEmitters> m_HeldEmitters;
};

}  // namespace GLMRScoreManager
