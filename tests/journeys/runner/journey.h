// The journey runner's parts. A script's top level runs outside the game; each of its `play` calls
// starts the whole game in a process of its own, with a function of the script as the player.
#pragma once

#include <filesystem>
#include <lua.hpp>
#include <span>

#include "platform/input/remote.h"
#include "tests/support/virtual_gamepad.h"

namespace journey {

struct Settings {
  std::filesystem::path disc;
  std::filesystem::path saveDir;
  std::filesystem::path screenshotDir;  // Empty when no screenshots are wanted.
  std::filesystem::path scratchDir;
  bool desktop = false;  // In a real window and in real time, for the benchmarks.
};
extern Settings g_settings;

inline void AddCommands(lua_State* L, std::span<const luaL_Reg> commands) {
  for (const luaL_Reg& command : commands) lua_register(L, command.name, command.func);
}

void AddPlayCommands(lua_State* L);
void AddDiscCommands(lua_State* L);
void AddConsoleCommands(lua_State* L);
void AddInputCommands(lua_State* L);
void AddGamepadCommands(lua_State* L);
void AddGameCommands(lua_State* L);
void AddDanceCommands(lua_State* L);

// Each sets a field of the table on top of the stack.
inline void SetNumber(lua_State* L, const char* key, double value) {
  lua_pushnumber(L, value);
  lua_setfield(L, -2, key);
}
inline void SetBoolean(lua_State* L, const char* key, bool value) {
  lua_pushboolean(L, value);
  lua_setfield(L, -2, key);
}
inline void SetString(lua_State* L, const char* key, const char* value) {
  lua_pushstring(L, value);
  lua_setfield(L, -2, key);
}

// A script counts players from 1.
inline int CheckPlayer(lua_State* L, int argument) {
  const int player = luaL_optint(L, argument, 1);
  luaL_argcheck(L, player == 1 || player == 2, argument, "no such player");
  return player - 1;
}

platform::input::Remote& CheckRemote(lua_State* L, int argument);
test::VirtualGamepad& CheckGamepad(lua_State* L, int argument);

}  // namespace journey
