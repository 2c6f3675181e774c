/*
 * Loads the effect descriptors and plays them through 50 pooled emitters, each of which borrows
 * one of 50 equal blocks of particle memory while in use. Init comes first. AddEmitter brings
 * together a descriptor, an idle emitter and a free block. Update moves the active emitters on and
 * takes back the block of one that has ended. m_UsedBlocks, the block number in each emitter and
 * m_iNumEmitters describe the same state, so they have to change together.
 */
#include "engine/particles/particle_manager.h"

#include <algorithm>
#include <cstring>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/particles/anim_tex.h"
#include "engine/script/lua_wrapper.h"
#include "engine/time/profiler.h"
#include "engine/time/timer.h"

namespace {

constexpr uint32_t kProfilerColour = 0x0000FFFF;

bool HasName(const qorEmitterDescriptor& descriptor, const char* name) {
  return descriptor.m_pName && std::strcmp(descriptor.m_pName, name) == 0;
}

qorEmitterDescriptor* LoadPlain(LuaWrapper& lua) {
  auto* descriptor = new qorEmitterDescriptor;
  if (!descriptor) return nullptr;
  descriptor->Read(lua);
  if (const char* texture = descriptor->m_pTextureName) {
    descriptor->m_texture = TextureManager::LoadTexture(texture);
  }
  return descriptor;
}

qorEmitterDescriptor* LoadAnimated(LuaWrapper& lua) {
  auto* descriptor = new qorAnimatedDescriptor;
  if (!descriptor) return nullptr;
  const int frames = std::max(IntegerField(lua, "numAnimFrames", 1), 0);
  // Read leaves m_iDescType alone, so the kind is set here.
  descriptor->m_iDescType = qorEmitterDescriptor::kAnimated;
  descriptor->m_uNumFrames = frames;
  descriptor->m_iFrameRate = IntegerField(lua, "frameRate");
  descriptor->Read(lua);
  if (const char* texture = descriptor->m_pTextureName) {
    descriptor->m_iAnimTexType = AnimTex::CreateType(texture, frames, false);
  }
  return descriptor;
}

}  // namespace

void qorParticleMgr::Init() {
  // The particles, emitters and descriptors come from the heap that is active during this call, so
  // that heap has to outlast the effects.
  m_pParticleMem = new qorParticle[m_iMemSize / sizeof(qorParticle)];
  QOR_ASSERT(m_pParticleMem);
  for (qorParticleEmitter*& emitter : m_Emitters) emitter = new qorSimpleEmitter;
  m_UsedBlocks.fill(false);
  OSSeedRand(GetCurrentTime());
  LoadDescriptors();
}

void qorParticleMgr::LoadDescriptors() {
  LuaWrapper lua;
  const int count = PushParticleEffects(lua);
  // The parentheses zero the array: an entry that gives no descriptor stays null, and AddEmitter
  // passes over it.
  m_Descriptors = new qorEmitterDescriptor*[count]();
  m_iNumDescriptors = m_Descriptors ? count : 0;
  for (int i = 0; i < m_iNumDescriptors; ++i) {
    if (!lua.PushTableIndex(i)) continue;
    m_Descriptors[i] = LoadDescriptor(lua.GetLuaState());
    lua.Pop();
  }
}

qorEmitterDescriptor* qorParticleMgr::LoadDescriptor(lua_State* state) {
  LuaWrapper lua(state);
  switch (IntegerField(lua, "descType")) {
    case qorEmitterDescriptor::kPlain:
      return LoadPlain(lua);
    case qorEmitterDescriptor::kAnimated:
      return LoadAnimated(lua);
    default:
      return nullptr;
  }
}

qorParticleEmitter* qorParticleMgr::AddEmitter(const char* name, const qorMath::vector3& position,
                                               const qorMath::vector3& direction,
                                               eCoordFormat format, unsigned flags) {
  for (qorEmitterDescriptor* descriptor : std::span(m_Descriptors, m_iNumDescriptors)) {
    if (!descriptor || !HasName(*descriptor, name)) continue;
    // Every start of the effect writes to this one descriptor, but the emitter copies it in Init,
    // so emitters already running keep their place.
    descriptor->m_position = ToPixels(position, format);
    descriptor->m_direction = direction;
    return AddEmitter(*descriptor, flags);
  }
  return nullptr;
}

qorParticleEmitter* qorParticleMgr::AddEmitter(qorEmitterDescriptor& descriptor, unsigned flags) {
  if (!QOR_ASSERT(m_pParticleMem) || m_iNumEmitters >= MAX_EMITTERS) return nullptr;
  // An ended emitter may still hold a block; RemoveEmitter below gives that back before the
  // emitter is set up anew.
  const auto idle = std::ranges::find_if(m_Emitters, [&](const qorParticleEmitter* emitter) {
    return emitter && !emitter->IsActive() && emitter->GetEffect().m_iType == descriptor.m_iType;
  });
  const auto freeBlock = std::ranges::find(m_UsedBlocks, false);
  if (idle == m_Emitters.end() || freeBlock == m_UsedBlocks.end()) return nullptr;

  *freeBlock = true;
  const ptrdiff_t block = freeBlock - m_UsedBlocks.begin();
  RemoveEmitter(static_cast<int>(idle - m_Emitters.begin()));
  qorParticleEmitter* emitter = *idle;
  // Block 3 starts at slot 600. All of the setup has to follow RemoveEmitter, whose Reset would
  // wipe the effect and the block number.
  emitter->Init(m_pParticleMem + block * qorParticleEmitter::kMaxParticles, descriptor,
                flags & kLayerFlag);
  emitter->SetBlock(static_cast<int>(block));
  emitter->Start();
  ++m_iNumEmitters;
  QOR_ASSERT(m_iNumEmitters <= MAX_EMITTERS);
  QOR_ASSERT(m_iNumEmitters > 0);
  return emitter;
}

void qorParticleMgr::RemoveEmitter(int i) {
  if (!QOR_ASSERT(i >= 0 && i < MAX_EMITTERS && m_Emitters[i])) return;
  qorParticleEmitter& emitter = *m_Emitters[i];
  if (emitter.IsActive()) emitter.Kill();

  // Reset clears the block number, so it is read first. An emitter without a block stops here, and
  // thus a repeated call does not lower the count twice.
  const int block = emitter.GetBlock();
  if (block == qorParticleEmitter::kNoBlock || !QOR_ASSERT(block < MAX_EMITTERS)) return;
  emitter.Reset();
  m_UsedBlocks[block] = false;
  --m_iNumEmitters;
  QOR_ASSERT(m_iNumEmitters > -1);
}

void qorParticleMgr::KillAllOfType(const char* name) {
  for (int i = 0; i < MAX_EMITTERS; ++i) {
    // Emitters that have given back their block have no name left, so they do not match.
    if (m_Emitters[i] && HasName(m_Emitters[i]->GetEffect(), name)) RemoveEmitter(i);
  }
}

bool qorParticleMgr::IsRegistered(const qorParticleEmitter* emitter) {
  return emitter && emitter->GetBlock() != qorParticleEmitter::kNoBlock;
}

void qorParticleMgr::Update(float dt) {
  if (m_bPaused) return;
  for (int i = 0; i < MAX_EMITTERS; ++i) {
    qorParticleEmitter* emitter = m_Emitters[i];
    if (!emitter || emitter->IsPaused()) continue;
    if (emitter->IsActive()) {
      emitter->Update(dt);
    } else if (IsRegistered(emitter)) {
      RemoveEmitter(i);
    }
  }
}

void qorParticleMgr::Render(bool layer) {
  const ScopedProfilerSegment segment(kProfilerColour);
  for (qorParticleEmitter* emitter : m_Emitters) {
    // Hiding affects drawing only; the manager's Update does not look at it.
    if (emitter && emitter->IsVisible() && emitter->GetLayer() == layer) emitter->Render();
  }
}
