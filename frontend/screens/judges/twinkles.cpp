/*
 * Keeps up to five emitters sparkling at random places that the owner's rule accepts.
 * RenderTwinkles draws the lots and hands an accepted place to SparkleAt, which adds emitters
 * until the array is full and then moves them in turn, oldest first.
 */
#include "frontend/screens/judges/twinkles.h"

#include "engine/debug/assert.h"
#include "engine/particles/particle_manager.h"

namespace Frontend {
namespace {

constexpr int kFramesPerSparkle = 5;
// The lower layer, and leave to take over a busy emitter of the same kind.
constexpr unsigned kEmitterFlags = 0x2;

int Draw() { return OSRand() % Twinkles::kScale; }
float ToUnits(int thousandths) { return static_cast<float>(thousandths) / Twinkles::kScale; }

}  // namespace

void Twinkles::Stop() {
  for (qorParticleEmitter* emitter : m_emitters) {
    if (emitter) emitter->Stop();
  }
  // Drops the pointers too, so that a stopped emitter is not moved later.
  Clear();
}

void Twinkles::RenderTwinkles() {
  // About one call in five tries a place, and the rule may still refuse it.
  if (Draw() % kFramesPerSparkle == 0) {
    const int y = Draw();
    if (const std::optional<int> x = m_placeRule(y, Draw())) SparkleAt(ToUnits(*x), ToUnits(y));
  }
  qorParticleMgr::Render(false);
}

void Twinkles::SparkleAt(float x, float y) {
  if (m_numEmitters < kEmitters) {
    const qorMath::vector3 direction{ToUnits(Draw()), ToUnits(Draw())};
    m_emitters[m_numEmitters++] =
        qorParticleMgr::AddEmitter("twinkles", {x, y}, direction, kCoordNormalised, kEmitterFlags);
    return;
  }
  if (QOR_ASSERT(m_emitters[m_currentEmitter])) {
    m_emitters[m_currentEmitter]->SetLocation({x, y}, kCoordNormalised);
  }
  m_currentEmitter = (m_currentEmitter + 1) % kEmitters;
}

}  // namespace Frontend
