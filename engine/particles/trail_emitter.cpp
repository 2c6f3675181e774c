/*
 * Finds a named entry in the particle effects script, loads it as the descriptor and runs a trail
 * of particles from it. InitTrail comes first, since it allocates the particles that Update moves
 * and Kill ends. Update counts no lifetime and does not end the emitter when its particles run
 * out.
 */
#include "engine/particles/trail_emitter.h"

#include <cstring>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/script/lua_wrapper.h"

qorTrailEmitter::~qorTrailEmitter() {
  delete[] m_TrailParticles;
  m_TrailParticles = nullptr;
}

void qorTrailEmitter::InitTrail(const char* name, bool layer) {
  LuaWrapper lua;
  const int count = PushParticleEffects(lua);
  bool descriptorFound = false;
  for (int i = 0; i < count && !descriptorFound; ++i) {
    // Nothing stays pushed when this fails, so only a success is paired with the Pop below.
    if (!lua.PushTableIndex(i)) continue;
    const char* entryName = lua.GetStringField("name");
    descriptorFound = entryName && std::strcmp(entryName, name) == 0;
    if (descriptorFound) LoadDescriptor(lua);
    lua.Pop();
  }
  QOR_ASSERT(descriptorFound);

  // Set after the loading, which would put the script's lifetime back.
  m_EmitterDesc.m_fLifeTime = 0.0f;
  m_TrailParticles = new qorParticle[kMaxParticles];
  Init(m_TrailParticles, m_EmitterDesc, layer);
}

void qorTrailEmitter::LoadDescriptor(LuaWrapper& lua) {
  m_EmitterDesc = {};
  m_EmitterDesc.m_iDescType = IntegerField(lua, "descType");
  m_EmitterDesc.Read(lua);
  if (const char* texture = m_EmitterDesc.m_pTextureName) {
    m_EmitterDesc.m_texture = TextureManager::LoadTexture(texture);
  }
}

void qorTrailEmitter::Update(float dt) {
  if (!CanUpdate()) return;
  for (qorParticle& particle : Particles()) {
    if (particle.life > 0.0f) UpdateParticle(particle, dt);
  }
  // Fixed at 1, so qorSimpleEmitter::SetSpawnModifier has no effect on trails.
  if (IsSpawning()) SpawnSteadily(dt, 1.0f);
}

void qorTrailEmitter::Kill() {
  for (qorParticle& particle : Particles()) {
    if (particle.life > 0.0f) EndLife(particle);
  }
  QOR_ASSERT_TEXT(m_iActiveParticles == 0, "m_iActiveParticles==0");
  qorParticleEmitter::Kill();
}
