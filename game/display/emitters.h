// Particle effects that the dance display keeps hold of. The pool gives a finished emitter to
// whoever asks next, so a plain pointer could move, hide or stop somebody else's effect.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/math.h"

class qorParticleEmitter;

namespace GLMRGame {

// Positions are in screen units. Once its effect has ended, every operation does nothing.
class KeptEmitter {
 public:
  void Start(const char* name, const qorMath::vector3& position,
             const qorMath::vector3& direction = {});
  // Null when it never started, or has ended.
  qorParticleEmitter* Get() const;
  // Stays true after the effect has ended by itself.
  bool WasStarted() const { return m_pEmitter != nullptr; }

  void MoveTo(const qorMath::vector3& position) const;
  void SetVisible(bool visible) const;
  // Both let go of the effect. After Stop its living particles play out, after Kill unseen.
  void Stop();
  void Kill();

 private:
  qorParticleEmitter* m_pEmitter = nullptr;
  uint32_t m_uRun = 0;
};

// Three effects that go together, named <prefix>0 to <prefix>2.
struct EmitterTrio : std::array<KeptEmitter, 3> {
  void Start(const char* prefix, const qorMath::vector3& position,
             const qorMath::vector3& direction = {});
  void MoveTo(const qorMath::vector3& position) const;
  void SetVisible(bool visible) const;
  void Stop();
  void Kill();
};

}  // namespace GLMRGame
