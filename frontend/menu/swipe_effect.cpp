/*
 * Lines up particle emitters from top to bottom along the seam of a swipe and draws a bar through
 * them. A new effect is switched off, and its owner places it with SetPos, turns it with SetDir
 * and switches it on. The bar's texture is read through a pointer at each draw, so the frontend's
 * texture set must outlive the effect.
 */
#include "frontend/menu/swipe_effect.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

// An integer division: 1000 / 20 gives 50 sparks a second for each emitter, an interval of 0.02 s.
// More emitters than TOTAL_RATE would give 0 and an infinite interval.
constexpr int kRatePerEmitter = TOTAL_RATE / NUM_EMITTERS;
constexpr float kDriftSpeed = 0.1f;
constexpr float kSpread = 0.05f;
constexpr float kBarWidthFactor = 4.0f;

// Somewhere in a band of that width round 0.
float Jitter(float width) { return qorMath::RandomUnit() * width - width / 2; }

}  // namespace

SwipeEffectParticleSet* g_SwipeEffectParticleSet = nullptr;

SwipeEffectParticleSet::SwipeEffectParticleSet(unsigned int count) : FEParticleSet(ms_type, count) {
  InitType();
}

void SwipeEffectParticleSet::InitType() {
  ms_type = {.m_minAge = 0.05f,
             .m_maxAge = 0.3f,
             .m_minStartSize = 0.1f,
             .m_maxStartSize = 0.1f,
             .m_minEndSize = 0.0f,
             .m_maxEndSize = 0.01f,
             .m_texture = TextureManager::LoadTexture("Particles/temp3")};
}

SwipeEffect::SwipeEffect(Frontend& frontend, SwipeEffectParticleSet& set)
    : m_bar(&frontend.m_textures.m_transitionBar), m_system(set, NUM_EMITTERS) {
  InitParticles();
  SwitchOff();
}

void SwipeEffect::InitParticles() {
  for (FEParticleEmitter* emitter : m_system.Emitters())
    emitter->m_interval = 1.0f / kRatePerEmitter;
}

// Every call jitters the emitters afresh, which makes the spray shimmer.
void SwipeEffect::SetPos(float x) {
  constexpr float kBand = 1.0f / NUM_EMITTERS;
  m_position = x;
  int band = 0;
  for (FEParticleEmitter* emitter : m_system.Emitters()) {
    // Each emitter has a band 0.05 high: number 3 lies round 0.15, between 0.125 and 0.175.
    emitter->m_position = {x + Jitter(kSpread), static_cast<float>(band++) * kBand + Jitter(kBand)};
  }
}

void SwipeEffect::SetDir(Direction direction) {
  m_direction = direction;
  for (FEParticleEmitter* emitter : m_system.Emitters()) {
    emitter->m_velocity = {direction == kRight ? kDriftSpeed : -kDriftSpeed, 0.0f};
  }
}

void SwipeEffect::Render() {
  // Drawn even when the effect is off, or sparks still in flight would vanish together with the
  // bar.
  m_system.Render();
  if (On()) RenderBar();
}

void SwipeEffect::RenderBar() const {
  if (!QOR_ASSERT_TEXT(*m_bar, "m_bar")) return;
  const float width = TextureScreenSize(*m_bar).w * kBarWidthFactor;
  qorGlSetTexture(*m_bar);
  qorGlDrawSpriteC(m_position, 0.5f, 0.0f, m_direction == kLeft ? -width : width, 1.0f);
}

}  // namespace Frontend
