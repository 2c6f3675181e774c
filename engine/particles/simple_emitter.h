// The emitter that the particle manager pools. It spawns steadily or in rings, and ends by itself
// when it has stopped spawning and its last particle has died.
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
