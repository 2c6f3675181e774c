// The frontend's own small particles: square sparks in screen units, in a fixed pool that several
// emitters share. They have nothing to do with the engine's particle manager, and never pause.
#pragma once

#include <span>

#include "engine/gfx/qor_gl.h"
#include "engine/math/math.h"

namespace Frontend {

struct FEParticleType {
  float m_minAge = 0.0f;
  float m_maxAge = 0.0f;
  float m_minStartSize = 0.0f;
  float m_maxStartSize = 0.0f;
  float m_minEndSize = 0.0f;
  float m_maxEndSize = 0.0f;
  TextureHandle m_texture = 0;
};

struct FEParticle {
  bool Alive() const { return m_age > 0.0f; }
  // 0 at birth, 1 at death.
  float Fraction() const { return 1.0f - m_age / m_life; }

  void ComeAlive(float life);
  void SetSizes(float start, float end);
  void Update(float dt);
  void Render() const;

  float m_age = 0.0f;  // Seconds left.
  float m_life = 0.0f;
  qorMath::vector3 m_position;
  qorMath::vector3 m_velocity;
  float m_size = 0.0f;
  float m_sizeRate = 0.0f;
  float m_alpha = 0.0f;
  float m_alphaRate = 0.0f;
};

class FEParticleSet {
 public:
  FEParticleSet(FEParticleType& type, unsigned int count);

  void Update();
  void Render();
  // When none is free, this gives one that is alive; null only for an empty pool.
  FEParticle* GetFree();

  const FEParticleType& Type() const { return m_type; }
  std::span<const FEParticle> Particles() const { return m_particles; }

 private:
  FEParticleType& m_type;
  std::span<FEParticle> m_particles;
  size_t m_nextFree = 0;
};

class FEParticleEmitter {
 public:
  explicit FEParticleEmitter(FEParticleSet& set) : m_set(set) {}

  void Update();
  void Emit();

  qorMath::vector3 m_position;
  qorMath::vector3 m_velocity;
  float m_interval = 1.0f;  // Seconds between two particles.
  bool m_bOff = false;

 private:
  FEParticleSet& m_set;
  float m_time = 0.0f;
};

class FEParticleSystem {
 public:
  FEParticleSystem(FEParticleSet& set, unsigned int count);

  void Update();
  void Render() { m_set.Render(); }
  void SwitchOn();
  void SwitchOff();
  bool On() const;

  std::span<FEParticleEmitter* const> Emitters() const { return m_emitters; }

 private:
  void Init(unsigned int count);

  std::span<FEParticleEmitter*> m_emitters;
  FEParticleSet& m_set;
};

}  // namespace Frontend
