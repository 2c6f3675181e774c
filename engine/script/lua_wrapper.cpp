/*
 * Wraps a Lua state so that the game can run scripts and read what they define. A getter looks up
 * one value, by global name or in the table on top of the stack, and leaves the stack as it was.
 * PushTableField and PushTableIndex leave a table on top when they return true, for the caller to
 * Pop. The allocation callback keeps a running total and a peak, shared by all the states created
 * here.
 */
#include "engine/script/lua_wrapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>

#include "engine/debug/assert.h"
#include "platform/os.h"

uint32_t g_LuaMemUsage = 0;
uint32_t g_MaxLuaMemUsage = 0;

namespace {

// Brackets a query that pushes one value: drops the value, and checks that the stack is as it was.
class Query {
 public:
  // Built before the push, so that m_height is the height to come back to; exactly one value may
  // be pushed after it.
  explicit Query(lua_State* state) : L(state), m_height(lua_gettop(state)) {}
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() {
    lua_pop(L, 1);
    if (lua_gettop(L) == m_height) return;
    QOR_ASSERT(!"Lua stack error");
    OSReport("Lua stack error\n");
  }

  bool Exists() const { return !lua_isnil(L, -1); }
  bool IsNumber() const { return lua_isnumber(L, -1); }
  bool Boolean() const { return lua_toboolean(L, -1); }
  // The game's numbers are floats, whatever the host's Lua computes in.
  float Number() const { return static_cast<float>(lua_tonumber(L, -1)); }
  // Points into Lua's memory, and holds only while the string is still reachable there.
  const char* String() const { return lua_tostring(L, -1); }

 private:
  lua_State* L;
  int m_height;
};

}  // namespace

void* lua_allocCallback(void* /*userData*/, void* block, size_t oldSize, size_t newSize) {
  // Blocks from before this allocator was installed are freed here too, but were never counted.
  const size_t grown = g_LuaMemUsage + newSize;
  // Added before subtracting, since size_t cannot go below 0: 100 in use and a block going from 40
  // to 60 gives 120, while freeing 40 with 10 counted gives 0.
  g_LuaMemUsage = grown > oldSize ? grown - oldSize : 0;
  g_MaxLuaMemUsage = std::max(g_MaxLuaMemUsage, g_LuaMemUsage);
  if (newSize > 0) return std::realloc(block, newSize);
  std::free(block);
  return nullptr;
}

LuaWrapper::LuaWrapper() : L(luaL_newstate()), m_bOwnsState(true) {
  for (const lua_CFunction open :
       {luaopen_base, luaopen_string, luaopen_table, luaopen_math, luaopen_debug}) {
    open(L);
  }
  lua_settop(L, 0);
  lua_setallocf(L, lua_allocCallback, nullptr);
}

LuaWrapper::~LuaWrapper() {
  if (m_bOwnsState) lua_close(L);
}

void LuaWrapper::LoadBuffer(const char* text, size_t length, const char* name) {
  int error = luaL_loadbuffer(L, text, length, name);
  if (!error) error = lua_pcall(L, 0, 0, 0);
  if (QOR_ASSERT(!error)) return;
  const char* message = lua_tostring(L, -1);
  OSReport("%s: %s\n", name, message ? message : "error without a message");
}

// The height is tested first because an empty stack has no index -1.
bool LuaWrapper::TableOnTop() const { return lua_gettop(L) > 0 && lua_istable(L, -1); }

bool LuaWrapper::RequireTable() const {
  return QOR_ASSERT_TEXT(TableOnTop(), "lua_type(L, -1) == LUA_TTABLE");
}

void LuaWrapper::PushField(const char* key) {
  if (RequireTable()) {
    lua_getfield(L, -1, key);
  } else {
    // A nil keeps the promise of one pushed value that Query relies on.
    lua_pushnil(L);
  }
}

void LuaWrapper::PushEntry(int index) {
  if (TableOnTop()) {
    lua_rawgeti(L, -1, index);
  } else {
    lua_pushnil(L);
  }
}

bool LuaWrapper::KeepIfTable() {
  // The spare slots let a key or value be pushed above the table. When this fails the value is
  // popped, so a caller pops only after true.
  if (TableOnTop() && lua_checkstack(L, 2)) return true;
  Pop();
  return false;
}

bool LuaWrapper::GlobalExists(const char* name) {
  const Query query(L);
  PushGlobalTable(name);
  return query.Exists();
}

float LuaWrapper::GetNumberGlobal(const char* name) {
  const Query query(L);
  PushGlobalTable(name);
  return query.Number();
}

bool LuaWrapper::GetBooleanGlobal(const char* name) {
  const Query query(L);
  PushGlobalTable(name);
  return query.Boolean();
}

bool LuaWrapper::FieldExists(const char* key) {
  const Query query(L);
  PushField(key);
  return query.Exists();
}

const char* LuaWrapper::GetStringField(const char* key) {
  const Query query(L);
  PushField(key);
  return query.String();
}

// The size includes the terminator, so a text of 3 characters takes 4 bytes. The caller frees the
// copy with delete[].
char* LuaWrapper::NewCopyStringField(const char* key) {
  const char* text = GetStringField(key);
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  char* copy = new char[size];
  if (copy) std::copy_n(text, size, copy);
  return copy;
}

float LuaWrapper::GetNumberField(const char* key) {
  const Query query(L);
  PushField(key);
  return query.Number();
}

bool LuaWrapper::GetBooleanField(const char* key) {
  const Query query(L);
  PushField(key);
  return query.Boolean();
}

int LuaWrapper::GetSizeOfTableField(const char* key) {
  // -1 means no table, whether on top or in the field; an empty one gives 0.
  if (!TableOnTop()) return -1;
  const Query query(L);
  PushField(key);
  return TableSize();
}

const char* LuaWrapper::GetStringArrayField(int index) {
  const Query query(L);
  PushEntry(index);
  return query.String();
}

float LuaWrapper::GetNumberArrayField(int index) {
  const Query query(L);
  PushEntry(index);
  return query.Number();
}

bool LuaWrapper::ArrayFieldIsNum(int index) {
  const Query query(L);
  PushEntry(index);
  return query.IsNumber();
}

float LuaWrapper::GetNumberIndex(int index) {
  if (!TableOnTop()) return 0.0f;
  const Query query(L);
  lua_pushnumber(L, index);
  // Takes the key off and puts the value on, which leaves the one value that Query drops.
  lua_gettable(L, -2);
  return query.Number();
}

int LuaWrapper::TableSize() { return TableOnTop() ? static_cast<int>(lua_objlen(L, -1)) : -1; }

bool LuaWrapper::PushTableField(const char* key) {
  PushField(key);
  return KeepIfTable();
}

bool LuaWrapper::PushTableIndex(int indexFromZero) {
  if (!RequireTable()) return false;
  // Lua arrays start at 1, so 0 becomes 1; GetStringArrayField and the other array getters take
  // Lua's own index.
  PushEntry(indexFromZero + 1);
  return KeepIfTable();
}

void LuaWrapper::PushGlobalTable(const char* name) {
  lua_checkstack(L, 2);
  lua_getglobal(L, name);
}

void LuaWrapper::Pop() {
  if (QOR_ASSERT(lua_gettop(L) > 0)) lua_pop(L, 1);
}
