// What the sound binding's files share: reading a recipe's tables, and sounds as Lua values.
#pragma once

#include <lua.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/disc/sound/sound.h"

namespace disc::sound {

inline constexpr const char* kSoundType = "sound";

inline Sound& SoundAt(lua_State* lua, int index) {
  return *static_cast<Sound*>(luaL_checkudata(lua, index, kSoundType));
}

inline int PushBytes(lua_State* lua, std::span<const std::byte> bytes) {
  lua_pushlstring(lua, reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return 1;
}

// A table on the stack. A key is a field's name or a position from 1.
class Table {
 public:
  Table(lua_State* lua, int index) : m_lua(lua), m_index(index) {}

  double Number(auto key, double otherwise = 0) const {
    return With(key, [&] { return luaL_optnumber(m_lua, -1, otherwise); });
  }
  bool Flag(const char* key) const {
    return With(key, [&] { return lua_toboolean(m_lua, -1) != 0; });
  }
  std::string Text(const char* key) const {
    return With(key, [&] { return std::string(luaL_optstring(m_lua, -1, "")); });
  }
  // The table's own entries, each made into a value by `read`, which is given a Table.
  auto Entries(auto read) const {
    std::vector<decltype(read(*this))> values;
    for (int i = 1; i <= int(lua_objlen(m_lua, m_index)); ++i) {
      values.push_back(With(i, [&] { return read(Top()); }));
    }
    return values;
  }
  // The same for the list in a field; a missing list is empty.
  auto List(const char* key, auto read) const {
    return With(key, [&] { return Top().Entries(read); });
  }

  // For entries that are not tables.
  double AsNumber() const { return luaL_checknumber(m_lua, m_index); }
  const Sound& AsSound() const { return SoundAt(m_lua, m_index); }

 private:
  Table Top() const { return {m_lua, lua_gettop(m_lua)}; }
  void Push(const char* key) const { lua_getfield(m_lua, m_index, key); }
  void Push(int position) const {
    lua_pushinteger(m_lua, position);
    lua_gettable(m_lua, m_index);
  }

  template <class Read>
  std::invoke_result_t<Read> With(auto key, Read read) const {
    Push(key);
    auto value = read();
    lua_pop(m_lua, 1);
    return value;
  }

  lua_State* m_lua;
  int m_index;
};

// Turns a function's exceptions into Lua errors.
template <lua_CFunction function>
int Guarded(lua_State* lua) {
  try {
    return function(lua);
  } catch (const std::exception& fault) {
    lua_pushstring(lua, fault.what());
  }
  return lua_error(lua);
}

// audio.bank and audio.project.
int WriteBank(lua_State* lua);
int WriteProject(lua_State* lua);

}  // namespace disc::sound
