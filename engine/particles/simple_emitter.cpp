/*
 * Runs an emitter's frame: the lifetime is counted down, live particles are moved and pulled
 * towards the attractor, and new ones are then spawned in rings or steadily. Running out of
 * lifetime stops the spawning, and the emitter is killed once no particle is left. The spawning
 * reads the particle count that the moving step leaves, so it comes last.
 */
#include "engine/particles/simple_emitter.h"

#include <algorithm>
#include <cmath>

using qorMath::vector3;

void qorSimpleEmitter::Update(float dt) {
  if (!CanUpdate()) return;
  if (m_bHasLifeTime) {
    m_effect.m_fLifeTime -= dt;
    if (m_effect.m_fLifeTime <= 0.0f) Stop();
  }
  if (!IsSpawning() && m_iActiveParticles == 0) {
    Kill();
    return;
  }

  const bool burst = m_effect.m_iSpawnMethod == qorEmitterDescriptor::kBurst;
  const uint32_t slots = burst ? m_effect.m_uSpawnRate : kMaxParticles;
  for (qorParticle& particle : Particles().first(std::min<uint32_t>(slots, kMaxParticles))) {
    if (particle.life > 0.0f) UpdateParticle(particle, dt);
    // Life is read again because UpdateParticle may have used it up.
    if (particle.life > 0.0f) Attract(particle, dt);
  }

  if (!IsSpawning()) return;
  if (burst) {
    SpawnBurst();
  } else {
    SpawnSteadily(dt, gSpawnModifier);
  }
}

void qorSimpleEmitter::SpawnBurst() {
  // Truncated because the loop would round a fraction up: a rate of 10 at a modifier of 0.25 is
  // 2.5, which would give three particles and not two.
  const float batch = std::trunc(static_cast<float>(m_effect.m_uSpawnRate) * gSpawnModifier);
  if (static_cast<float>(m_iActiveParticles) >= batch) return;
  for (int i = 0; static_cast<float>(i) < batch; ++i) {
    const int placeInRing = m_iActiveParticles;
    qorParticle* particle = ClaimParticle();
    if (!particle) break;
    CreateBurstParticle(*particle, placeInRing);
  }
}

void qorSimpleEmitter::CreateBurstParticle(qorParticle& particle, int placeInRing) const {
  BeginLife(particle);
  const float angle = static_cast<float>(placeInRing) * 2 * qorMath::kPi /
                      static_cast<float>(m_effect.m_uSpawnRate) * gSpawnModifier;
  const vector3& centre = m_effect.m_position;
  particle.position = {centre.x + m_effect.m_fOuterRadius * std::cos(angle),
                       centre.y + m_effect.m_fOuterRadius * std::sin(angle)};
  particle.velocity = (particle.position - centre).Normalised() * m_effect.m_fStartSpeed;
  particle.velocity.z = 0.0f;
}

// The pull adds to the particle's own flight, which bends into an arc.
void qorSimpleEmitter::Attract(qorParticle& particle, float dt) {
  const vector3 way = m_attractor.point - particle.position;
  const float distance = way.Length();
  // An outer radius of 0 switches the pull off.
  if (distance >= m_attractor.outerRadius) return;
  const float step = m_attractor.speed * dt;
  // Tested before the move, so a long step cannot carry the particle past the point: at distance
  // 5, step 4 and inner radius 1, it ends.
  if (distance - step <= m_attractor.innerRadius) {
    EndLife(particle);
  } else {
    particle.position += way.Normalised() * step;
  }
}
