/*
 * Gives emitters their shared life cycle, particle handling and drawing, while Update is left to
 * subclasses. Init hands over a block of particle slots and a descriptor to copy, and Start sets
 * the emitter going. A spawn claims a free slot and fills it in; UpdateParticle then ages the
 * particle until EndLife frees the slot. A life of exactly 0 marks a free slot, and
 * m_iActiveParticles has to change along with it.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/particles/anim_tex.h"

using qorMath::RandomUnit;
using qorMath::vector3;

namespace {

// `share` of the way from one 0xRRGGBBAA colour to another, as components from 0 to 1.
std::array<float, 4> Mix(uint32_t from, uint32_t to, float share) {
  const auto channel = [&](int shift) {
    const float start = static_cast<float>(from >> shift & 0xFF) / 255.0f;
    const float end = static_cast<float>(to >> shift & 0xFF) / 255.0f;
    return start + (end - start) * share;
  };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

vector3 ToPixels(const vector3& position, eCoordFormat format) {
  if (format == kCoordPixels) return position;
  return {position.x * static_cast<float>(qorGlDisplayWidth()),
          position.y * static_cast<float>(qorGlDisplayHeight()), position.z};
}

// The effect goes back to its defaults and so loses its name. m_uRun stays, since it has to differ
// from one use to the next.
void qorParticleEmitter::Reset() {
  m_effect = {};
  m_attractor = {};
  m_iActiveParticles = 0;
  m_offset = {};
  m_fScale = 1.0f;
  m_iBlock = kNoBlock;
  m_fSpawnTime = 0.0f;
  m_bActive = m_bVisible = m_bSpawning = m_bPaused = m_bLayer = false;
}

void qorParticleEmitter::Init(qorParticle* particles, qorEmitterDescriptor& descriptor,
                              bool layer) {
  if (!particles) return;
  m_pParticleMem = particles;
  m_effect = descriptor;
  m_attractor = {};
  m_bHasLifeTime = descriptor.m_fLifeTime > 0.0f;
  m_bLayer = layer;
  m_iActiveParticles = 0;
  // The block may still hold living particles of the emitter that had it before.
  for (qorParticle& particle : Particles()) particle.life = 0.0f;
}

void qorParticleEmitter::Start() {
  if (m_bActive) return;
  m_bActive = m_bVisible = m_bSpawning = true;
  m_fSpawnTime = 0.0f;
}

// The block stays taken until the manager's RemoveEmitter gives it back.
void qorParticleEmitter::Kill() { m_bActive = m_bVisible = false; }

void qorParticleEmitter::SetLocation(const vector3& position, eCoordFormat format) {
  m_effect.m_position = ToPixels(position, format);
}

std::span<qorParticle> qorParticleEmitter::Particles() const {
  return {m_pParticleMem, m_pParticleMem ? size_t{kMaxParticles} : 0};
}

void qorParticleEmitter::Render() {
  // An emitter paused on its own is not drawn, whereas the manager's m_bPaused only halts updates.
  if (!QOR_ASSERT(m_pParticleMem) || !m_bVisible || m_bPaused) return;
  const ScopedColor restoreColor;
  const ScopedBlendMode restoreBlendMode;
  if (m_effect.m_iAlphaMode == qorEmitterDescriptor::kAdditive) qorSetBlendmode(Blend::kAdditive);
  InitOffsetMatrix();

  qorGlSetTexture(m_effect.m_texture);
  const ScreenSize size = TextureScreenSize(m_effect.m_texture);
  for (const qorParticle& particle : Particles()) {
    if (particle.life <= 0.0f) continue;
    const vector3& at = particle.position;
    qorGlColor4fv(particle.colour.data());
    qorGlDrawSpriteC(PixelsToScreenX(at.x), PixelsToScreenY(at.y), at.z, size.w * particle.scale,
                     size.h * particle.scale);
  }
  RestoreMatrix();
}

void qorParticleEmitter::InitOffsetMatrix() {
  m_iSavedMatrixMode = qorGlGetMatrixMode();
  qorGlMatrixMode(MatrixMode::kView);
  qorGlPushMatrix();
  qorGlTranslate(m_offset.x, m_offset.y, m_offset.z);
  qorGlScale(m_fScale);
  qorGlUpdateMatrix();
}

void qorParticleEmitter::RestoreMatrix() {
  // Pops while the view matrix is still selected, as that is the stack InitOffsetMatrix pushed to.
  qorGlPopMatrix();
  qorGlMatrixMode(m_iSavedMatrixMode);
}

bool qorParticleEmitter::CanUpdate() const {
  return QOR_ASSERT(m_pParticleMem) && QOR_ASSERT(m_bActive);
}

void qorParticleEmitter::SpawnSteadily(float dt, float modifier) {
  m_fSpawnTime += dt;
  const auto rate = static_cast<float>(m_effect.m_uSpawnRate);
  if (rate * modifier <= 0.0f) return;
  const float interval = 1.0f / (rate * modifier);
  if (m_fSpawnTime <= interval) return;

  // At 10 a second, with a modifier of 1 and 0.25 seconds saved up, 2 are due and 0.05 seconds
  // carry over. The whole amount is taken off even when the slots run out, so those particles are
  // dropped and not made up later.
  const float due = std::trunc(modifier * m_fSpawnTime * rate);
  for (int i = 0; static_cast<float>(i) < due; ++i) {
    qorParticle* particle = ClaimParticle();
    if (!particle) break;
    CreateParticle(*particle);
  }
  m_fSpawnTime -= due * interval;
}

qorParticle* qorParticleEmitter::ClaimParticle() {
  // A particle that is born dead would be counted for ever.
  if (m_effect.m_fParticleLife <= 0.0f) return nullptr;
  const auto slot = std::ranges::find(Particles(), 0.0f, &qorParticle::life);
  if (slot == Particles().end()) return nullptr;
  // The slot still reads as free here, so the caller has to set its life before the next claim.
  ++m_iActiveParticles;
  return &*slot;
}

void qorParticleEmitter::BeginLife(qorParticle& particle) const {
  const qorEmitterDescriptor& e = m_effect;
  QOR_ASSERT_TEXT(e.m_fInnerRadius <= e.m_fOuterRadius, "m_fInnerRadius <= m_fOuterRadius");
  QOR_ASSERT_TEXT(e.m_fMinScale <= e.m_fMaxScale, "m_fMinScale <= m_fMaxScale");
  particle.animInstance = AnimTex::kFree;
  particle.life = e.m_fParticleLife;
  particle.scale = qorMath::RandomBetween(e.m_fMinScale, e.m_fMaxScale);
  particle.colour = Mix(e.m_startColour, e.m_endColour, 0.0f);
}

void qorParticleEmitter::CreateParticle(qorParticle& particle) const {
  BeginLife(particle);
  const qorEmitterDescriptor& e = m_effect;
  // A direction along either axis counts as none.
  const bool slanted = e.m_direction.x != 0.0f && e.m_direction.y != 0.0f;
  float angle = slanted ? std::atan2(e.m_direction.y, e.m_direction.x) : 0.0f;
  const float radius = qorMath::RandomBetween(e.m_fInnerRadius, e.m_fOuterRadius);

  if (e.m_fEmitAngle != 0.0f) {
    const float side = RandomUnit() > 0.5f ? -1.0f : 1.0f;
    // Turns by up to half the emit angle to one side: with 90 degrees, a RandomUnit of 1 gives 45.
    angle += side * e.m_fEmitAngle / 2 * RandomUnit();
  }
  const vector3 heading(std::cos(angle), std::sin(angle));
  // The direction is not normalised, so its length scales the speed: (3, 4) at a start speed of 10
  // moves at 50 pixels a second. A heading made from the angle has length 1 and moves at 10.
  particle.velocity = (e.m_fEmitAngle != 0.0f ? heading : e.m_direction) * e.m_fStartSpeed;
  particle.position = e.m_position + heading * radius;
}

// For living particles only: a free slot would drop below 0 and come off the count a second time.
void qorParticleEmitter::UpdateParticle(qorParticle& particle, float dt) {
  particle.position += particle.velocity * dt;
  particle.life -= dt;
  if (particle.life <= 0.0f) EndLife(particle);
  // EndLife has put a finished life back to exactly 0, so the share stops at 1, the end colour.
  // With 1.5 of 2 seconds left it is 0.25.
  const float age = m_effect.m_fParticleLife - particle.life;
  particle.colour =
      Mix(m_effect.m_startColour, m_effect.m_endColour, age / m_effect.m_fParticleLife);
}

void qorParticleEmitter::EndLife(qorParticle& particle) {
  particle.life = 0.0f;
  AnimTex::DeleteInstance(particle.animInstance);
  particle.animInstance = AnimTex::kFree;
  --m_iActiveParticles;
}
