// Short flourishes over the dance display: discs and sparks where a step is hit, the flash of a
// flair step, and the bursts on the score bar. An effect is a set of layers around one point.
#pragma once

#include <array>
#include <cstdint>

#include "engine/gfx/qor_gl.h"
#include "game/display/emitters.h"

namespace GLMRGame {

enum EffectLayer : uint32_t {
  kLayerDisc = 0x0002,
  kLayerTwoDiscs = 0x0004,
  kLayerStarField = 0x0008,
  kLayerTwoRedDiscs = 0x0010,
  kLayerWhiteBurst = 0x0020,
  kLayerGoldBurst = 0x0040,
  kLayerFlairFlash = 0x0080,
  kLayerScoreBurst = 0x0100,
  kLayerComboBurst = 0x0200,
  kLayerGlow = 0x4000,
  kLayerDimGlow = 0x8000,
};

// The types of AddEffect. From 1 to 5 they are the combo multiplier.
inline constexpr int kPlainHitEffect = 1;
inline constexpr int kFlairEffect = 6;

struct EffectRequest {
  qorMath::vector3 position;
  uint32_t flags = 0;
  int tag = 0;               // The caller's own.
  float life = 1.0f;         // 1 lasts twenty frames.
  float alphaSpeed = -1.0f;  // Lost in a second; negative asks for the usual.
  float angle = 0.0f;
};

class Effect {
 public:
  void Add(const EffectRequest& request, float delay);
  void Update();
  void Draw();
  bool IsActive() const { return m_bActive; }

  // Each ends the effect. Hide hides its particles, Stop lets them play out, and Kill does both.
  void Hide();
  void Stop();
  void Kill();
  void Reset();

 private:
  void DrawSpinning(TextureHandle texture, TextureHandle sizedAs, float spin) const;
  void DrawDiscPair(TextureHandle texture);
  void StartBurst(KeptEmitter& burst, const char* name) const;

  EffectRequest m_request;
  bool m_bActive = false;
  float m_fLife = -1.0f;
  float m_fDelay = -1.0f;  // It shows once this is below 0.
  int m_iFlash = 0;        // Which of the flair flash's pictures.
  float m_fScale = 0.0f;
  float m_fAlpha = 0.0f;
  float m_fSpinA = 0.0f;
  float m_fSpinB = 0.0f;
  KeptEmitter m_WhiteBurst;
  KeptEmitter m_GoldBurst;
  KeptEmitter m_ScoreBurst;
};

class SpecialEffectsManager {
 public:
  static constexpr int kMaxEffects = 50;

  static void PreLoad();

  // At the player's pedestal. An unknown type adds nothing.
  void AddEffect(int tag, int player, int type);
  // Reported and dropped when every effect is busy.
  void AddSPEffect(const EffectRequest& request);
  void Update();
  void Draw();
  void KillAll();

 private:
  friend class Effect;

  bool StartEffect(EffectRequest request, uint32_t flags, float delay);

  static inline TextureHandle m_CircleTex = 0;
  static inline TextureHandle m_RedCircleTex = 0;
  static inline TextureHandle m_SparkleTex = 0;
  static inline TextureHandle m_FlairFakeTextures[5] = {};
  static inline TextureHandle m_ScroeGlow = 0;

  std::array<Effect, kMaxEffects> m_Effects;
};

}  // namespace GLMRGame
