// Particle effects by name. They run in a fixed pool, which the frame loop updates; whoever starts
// an effect also draws its layer, at the right point of their own drawing.
#pragma once

#include <array>

#include "engine/particles/simple_emitter.h"

struct lua_State;

class qorParticleMgr {
 public:
  static constexpr int MAX_EMITTERS = 50;
  // The only flag of AddEmitter that means anything: the effect is drawn by Render(true).
  static constexpr unsigned kLayerFlag = 0x1;

  static void Init();

  // Null when no effect has the name or the pool is full. An emitter that has ended is used again.
  static qorParticleEmitter* AddEmitter(const char* name, const qorMath::vector3& position,
                                        const qorMath::vector3& direction, eCoordFormat format,
                                        unsigned flags);
  static qorParticleEmitter* AddEmitter(qorEmitterDescriptor& descriptor, unsigned flags);
  static void RemoveEmitter(int i);
  static void KillAllOfType(const char* name);

  // Whether the emitter still holds its place in the pool. False for null.
  static bool IsRegistered(const qorParticleEmitter* emitter);
  static int GetNumEmitters() { return m_iNumEmitters; }

  static void Update(float dt);
  static void Render(bool layer);

  // Freezes every effect. They are still drawn.
  static inline bool m_bPaused = false;

 private:
  static void LoadDescriptors();
  static qorEmitterDescriptor* LoadDescriptor(lua_State* state);

  static inline std::array<qorParticleEmitter*, MAX_EMITTERS> m_Emitters{};
  static inline std::array<bool, MAX_EMITTERS> m_UsedBlocks{};
  static inline qorParticle* m_pParticleMem = nullptr;
  static constexpr size_t m_iMemSize =
      sizeof(qorParticle) * qorParticleEmitter::kMaxParticles * MAX_EMITTERS;
  static inline int m_iNumEmitters = 0;
  static inline qorEmitterDescriptor** m_Descriptors = nullptr;
  static inline int m_iNumDescriptors = 0;
};
