/*
 * Turns the tables of "Particles.lua" into descriptor fields. PushParticleEffects leaves the list
 * on the Lua stack, the caller pushes one entry at a time, and Read and the field helpers work on
 * whatever table is then on top.
 */
#include "engine/particles/descriptor.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/script/lua_wrapper.h"
#include "engine/util/text.h"

namespace {

// From the four keys that start with `prefix`.
uint32_t ColourFields(LuaWrapper& lua, const char* prefix) {
  // Red ends up in the highest byte: 255, 128, 0, 255 gives 0xFF8000FF. A missing key counts as 0,
  // so leaving out A gives an alpha of 0.
  uint32_t colour = 0;
  for (const char channel : {'R', 'G', 'B', 'A'}) {
    char key[32];
    FormatText(key, "%s%c", prefix, channel);
    colour = colour << 8 | std::clamp(IntegerField(lua, key), 0, 0xFF);
  }
  return colour;
}

}  // namespace

void qorEmitterDescriptor::Read(LuaWrapper& lua) {
  m_iType = IntegerField(lua, "type");
  m_iSpawnMethod = IntegerField(lua, "SpawnMethod");
  StringField(lua, "name", &m_pName, nullptr);
  StringField(lua, "texture", &m_pTextureName, nullptr);
  m_fEmitAngle = lua.GetNumberField("emitAngle") * qorMath::kPi / 180.0f;
  m_fInnerRadius = lua.GetNumberField("innerRadius");
  m_fOuterRadius = lua.GetNumberField("outerRadius");
  m_iAlphaMode = IntegerField(lua, "alphaMode");
  m_iDecayMode = IntegerField(lua, "decayMode");
  m_startColour = ColourFields(lua, "startColour");
  m_endColour = ColourFields(lua, "endColour");
  m_fLifeTime = lua.GetNumberField("lifeTime");
  // A negative rate would turn into a huge one in the unsigned field.
  m_uSpawnRate = std::max(IntegerField(lua, "spawnRate"), 0);
  m_fStartSpeed = lua.GetNumberField("startSpeed");
  m_fParticleLife = lua.GetNumberField("particleLife");
  m_fMinScale = lua.GetNumberField("minscale");
  m_fMaxScale = lua.GetNumberField("maxscale");
}

int PushParticleEffects(LuaWrapper& lua) {
  IO::LoadLua(&lua, "Particles.lua");
  lua.PushGlobalTable("Particles");
  return std::max(lua.TableSize(), 0);
}

int IntegerField(LuaWrapper& lua, const char* key, int fallback) {
  return lua.FieldExists(key) ? qorMath::ToInt(lua.GetNumberField(key)) : fallback;
}

void StringField(LuaWrapper& lua, const char* key, const char** out, const char* fallback) {
  // The copy lets the descriptor outlive the Lua state that its text came from.
  const char* value = lua.GetStringField(key) ? lua.NewCopyStringField(key) : fallback;
  QOR_ASSERT(value);
  *out = value;
}
