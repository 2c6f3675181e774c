// An emitter outside the manager's pool, for an effect that follows a moving point for as long as
// its owner likes. It loads its own descriptor and has its own particles.
#pragma once

#include "engine/particles/emitter.h"

class qorTrailEmitter : public qorParticleEmitter {
 public:
  ~qorTrailEmitter() override;

  void InitTrail(const char* name, bool layer);
  void Update(float dt) override;
  // Every particle vanishes at once.
  void Kill() override;

 private:
  static void LoadDescriptor(LuaWrapper& lua);

  static inline qorEmitterDescriptor m_EmitterDesc;
  static inline qorParticle* m_TrailParticles = nullptr;
};
