// The emitter that the particle manager pools. It spawns steadily or in rings, and once stopped
// it lasts only as long as its particles do.
#pragma once

#include "engine/particles/emitter.h"

class qorSimpleEmitter : public qorParticleEmitter {
 public:
  // Multiplies the spawn rate of every simple emitter.
  static void SetSpawnModifier(float modifier) { gSpawnModifier = modifier; }

  void Update(float dt) override;

 private:
  void SpawnBurst();
  void CreateBurstParticle(qorParticle& particle, int placeInRing) const;
  void Attract(qorParticle& particle, float dt);

  static inline float gSpawnModifier = 1.0f;
};
