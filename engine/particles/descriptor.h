// What a particle effect looks like: one entry of "Particles.lua".
#pragma once

#include <cstdint>

#include "engine/gfx/qor_gl.h"
#include "engine/math/math.h"

class LuaWrapper;

struct qorEmitterDescriptor {
  static constexpr int kPlain = 0;  // descType
  static constexpr int kAnimated = 1;
  static constexpr int kSimpleEmitter = 0;  // type
  static constexpr int kBurst = 1;          // SpawnMethod; any other spawns at a steady rate.
  static constexpr int kAdditive = 1;       // alphaMode

  virtual ~qorEmitterDescriptor() = default;

  // The keys that all kinds share, from the table on top of the stack. Loads no texture.
  void Read(LuaWrapper& lua);

  TextureHandle m_texture = 0;
  qorMath::vector3 m_position;  // Pixels. This and the direction are set before each start.
  qorMath::vector3 m_direction;
  int m_iDescType = kPlain;
  int m_iType = kSimpleEmitter;
  int m_iSpawnMethod = 0;
  const char* m_pName = nullptr;
  const char* m_pTextureName = nullptr;
  float m_fEmitAngle = 0.0f;  // Radians.
  float m_fInnerRadius = 0.0f;
  float m_fOuterRadius = 0.0f;
  int m_iAlphaMode = 0;
  int m_iDecayMode = 0;  // Kept, but nothing depends on it.
  uint32_t m_startColour = 0;
  uint32_t m_endColour = 0;
  float m_fLifeTime = 0.0f;   // How long it spawns; 0 or less is until it is stopped.
  uint32_t m_uSpawnRate = 0;  // Particles a second, or a burst.
  float m_fStartSpeed = 0.0f;
  float m_fParticleLife = 0.0f;
  float m_fMinScale = 0.0f;
  float m_fMaxScale = 0.0f;
};

struct qorAnimatedDescriptor : qorEmitterDescriptor {
  int m_iAnimTexType = -1;
  uint32_t m_uNumFrames = 1;
  int m_iFrameRate = 0;
};

// Runs "Particles.lua" and leaves its list of effects on top of the stack. Gives their number.
int PushParticleEffects(LuaWrapper& lua);
// A whole number from the table on top; an absent one is `fallback`.
int IntegerField(LuaWrapper& lua, const char* key, int fallback = 0);
// A copy of a text from the table on top, or else the fallback. Having neither is reported.
void StringField(LuaWrapper& lua, const char* key, const char** out, const char* fallback);
