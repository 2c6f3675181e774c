// An emitter owns 200 particles: it spawns them, moves them in straight lines, fades their colour
// and draws them. Positions are in pixels of the display.
#pragma once

#include <array>
#include <span>

#include "engine/particles/descriptor.h"

enum eCoordFormat : int { kCoordPixels = 0, kCoordNormalised = 1 };

qorMath::vector3 ToPixels(const qorMath::vector3& position, eCoordFormat format);

struct qorParticle {
  qorMath::vector3 position;
  qorMath::vector3 velocity;
  std::array<float, 4> colour{};
  float scale = 0.0f;
  float life = 0.0f;  // Seconds left; 0 marks a free slot.
  int animInstance = -1;
};

class qorParticleEmitter {
 public:
  static constexpr int kMaxParticles = 200;
  static constexpr int kNoBlock = -1;

  virtual ~qorParticleEmitter() = default;

  virtual void Reset();
  virtual void Init(qorParticle* particles, qorEmitterDescriptor& descriptor, bool layer);
  virtual void Update(float dt) = 0;
  virtual void Render();
  virtual void Start();
  // No new particles; the living ones play out.
  virtual void Stop() { m_bSpawning = false; }
  virtual void Pause() { m_bPaused = true; }
  virtual void Unpause() { m_bPaused = false; }
  virtual void Kill();
  virtual void Hide() { m_bVisible = false; }
  virtual void Show() { m_bVisible = true; }

  void SetLocation(const qorMath::vector3& position, eCoordFormat format);
  void SetSpawnRate(uint32_t rate) { m_effect.m_uSpawnRate = rate; }
  void SetParticleLife(float seconds) { m_effect.m_fParticleLife = seconds; }
  // Until its next Init, a simple emitter pulls the particles within `outerRadius` of the point
  // towards it, at `speed` pixels a second, and ends those that come within `innerRadius`.
  void SetAttractor(const qorMath::vector3& point, float outerRadius, float innerRadius,
                    float speed) {
    m_attractor = {point, outerRadius, innerRadius, speed};
  }

  bool IsActive() const { return m_bActive; }
  bool IsVisible() const { return m_bVisible; }
  bool IsSpawning() const { return m_bSpawning; }
  bool IsPaused() const { return m_bPaused; }
  bool GetLayer() const { return m_bLayer; }
  int GetBlock() const { return m_iBlock; }
  // The manager gives it a block each time that it starts it.
  void SetBlock(int block) {
    m_iBlock = block;
    ++m_uRun;
  }
  // Tells one use of a pooled emitter from the next.
  uint32_t GetRun() const { return m_uRun; }
  int GetActiveParticles() const { return m_iActiveParticles; }
  // The emitter's own copy of its descriptor, with its present position, rate and lifetime.
  const qorEmitterDescriptor& GetEffect() const { return m_effect; }
  // Every slot, free ones included; none before Init.
  std::span<qorParticle> Particles() const;

 protected:
  struct Attractor {
    qorMath::vector3 point;
    float outerRadius = 0.0f;
    float innerRadius = 0.0f;
    float speed = 0.0f;
  };

  bool CanUpdate() const;
  void SpawnSteadily(float dt, float modifier);
  // Counts the slot as alive. Null when all are taken.
  qorParticle* ClaimParticle();
  // Life, size and colour, which every way of spawning shares.
  void BeginLife(qorParticle& particle) const;
  void CreateParticle(qorParticle& particle) const;
  void UpdateParticle(qorParticle& particle, float dt);
  void EndLife(qorParticle& particle);

  qorEmitterDescriptor m_effect;
  Attractor m_attractor;
  qorParticle* m_pParticleMem = nullptr;
  int m_iActiveParticles = 0;
  bool m_bHasLifeTime = false;

 private:
  void InitOffsetMatrix();
  void RestoreMatrix();

  int m_iSavedMatrixMode = 0;
  qorMath::vector3 m_offset;
  float m_fScale = 1.0f;
  int m_iBlock = kNoBlock;
  uint32_t m_uRun = 0;
  float m_fSpawnTime = 0.0f;  // Seconds of spawning not yet turned into particles.
  bool m_bActive = false;
  bool m_bVisible = false;
  bool m_bSpawning = false;
  bool m_bPaused = false;
  bool m_bLayer = false;
};
