/*
 * Runs simple fading particles for the menus. A set owns a fixed pool of particles, and the
 * emitters of a system share that pool, reviving dead particles at a steady rate. No particle is
 * created or deleted after the pool is made; its age alone tells whether it is in use. Each frame
 * the system moves the pool on and then lets its emitters add to it.
 */
#include "frontend/menu/fe_particles.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/time/timer.h"

namespace Frontend {

using qorMath::RandomBetween;

// The life must be above 0, as it is divided by. Alpha falls from 1 to 0 over it: a life of 2
// seconds loses 0.5 a second.
void FEParticle::ComeAlive(float life) {
  m_life = m_age = life;
  m_alpha = 1.0f;
  m_alphaRate = -1.0f / life;
}

void FEParticle::SetSizes(float start, float end) {
  // Needs the life that ComeAlive sets. Growing from 0.1 to 0.3 over 2 seconds gives 0.1 a second.
  m_sizeRate = (end - start) / m_life;
  m_size = start + Fraction() * (end - start);
}

void FEParticle::Update(float dt) {
  if (!Alive()) return;
  m_position += m_velocity * dt;
  m_age -= dt;
  m_size += m_sizeRate * dt;
  m_alpha += m_alphaRate * dt;
}

void FEParticle::Render() const {
  qorGlColor(WithAlpha(kOpaqueWhite, m_alpha));
  qorGlDrawSpriteC(m_position.x, m_position.y, 0.0f, m_size, m_size);
}

FEParticleSet::FEParticleSet(FEParticleType& type, unsigned int count) : m_type(type) {
  if (auto* particles = new FEParticle[count]) m_particles = {particles, count};
}

void FEParticleSet::Update() {
  const float dt = GetPrevFrameTime();
  for (FEParticle& particle : m_particles) particle.Update(dt);
}

void FEParticleSet::Render() {
  if (!m_type.m_texture) return;
  const ScopedColor restoreColor;
  qorGlSetTexture(m_type.m_texture);
  for (const FEParticle& particle : m_particles) {
    if (particle.Alive()) particle.Render();
  }
}

FEParticle* FEParticleSet::GetFree() {
  if (m_particles.empty()) return nullptr;
  // Starts where the last search ended and goes round the pool once at most. When all are alive it
  // gives a living particle, so the caller must check.
  for (size_t tried = 0; tried < m_particles.size() && m_particles[m_nextFree].Alive(); ++tried) {
    m_nextFree = (m_nextFree + 1) % m_particles.size();
  }
  return &m_particles[m_nextFree];
}

void FEParticleEmitter::Update() {
  if (m_bOff) return;
  // Time left over is carried to the next frame: 0.25 seconds at an interval of 0.1 emits twice
  // and keeps 0.05. The interval must be above 0 or the loop would not end. No time gathers while
  // the emitter is off, so switching on causes no burst.
  for (m_time += GetPrevFrameTime(); m_time > m_interval; m_time -= m_interval) Emit();
}

void FEParticleEmitter::Emit() {
  FEParticle* particle = m_set.GetFree();
  // With the whole pool in use this emission is skipped, and no living particle is cut short.
  if (!particle || particle->Alive()) return;
  particle->m_position = m_position;
  particle->m_velocity = m_velocity;

  const FEParticleType& type = m_set.Type();
  const float age = RandomBetween(type.m_minAge, type.m_maxAge);
  QOR_ASSERT(age >= type.m_minAge && age <= type.m_maxAge);
  particle->ComeAlive(age);
  const float startSize = RandomBetween(type.m_minStartSize, type.m_maxStartSize);
  particle->SetSizes(startSize, RandomBetween(type.m_minEndSize, type.m_maxEndSize));
}

FEParticleSystem::FEParticleSystem(FEParticleSet& set, unsigned int count) : m_set(set) {
  Init(count);
}

void FEParticleSystem::Init(unsigned int count) {
  auto* emitters = new FEParticleEmitter*[count];
  size_t made = 0;
  while (emitters && made < count && (emitters[made] = new FEParticleEmitter(m_set))) ++made;
  m_emitters = {emitters, made};
}

void FEParticleSystem::Update() {
  // Comes before the emitters, so a new particle is not aged in the frame that emits it.
  m_set.Update();
  for (FEParticleEmitter* emitter : m_emitters) emitter->Update();
}

void FEParticleSystem::SwitchOn() {
  for (FEParticleEmitter* emitter : m_emitters) emitter->m_bOff = false;
}

void FEParticleSystem::SwitchOff() {
  for (FEParticleEmitter* emitter : m_emitters) emitter->m_bOff = true;
}

bool FEParticleSystem::On() const {
  // One running emitter is enough, and a system without emitters is off. Particles already emitted
  // may still be fading when this is false.
  return !std::ranges::all_of(m_emitters, &FEParticleEmitter::m_bOff);
}

}  // namespace Frontend
