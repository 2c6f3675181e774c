#include "tools/disc/job.h"

#include <stdexcept>

namespace disc {

lua_State* Job::PushField(const char* field) const {
  lua_rawgeti(lua.get(), LUA_REGISTRYINDEX, table);
  lua_getfield(lua.get(), -1, field);
  lua_remove(lua.get(), -2);
  return lua.get();
}

std::optional<double> Job::Number(const char* field) const {
  std::optional<double> number;
  if (lua_isnumber(PushField(field), -1)) number = lua_tonumber(lua.get(), -1);
  lua_pop(lua.get(), 1);
  return number;
}

bool Job::Has(const char* field) const {
  const bool present = lua_toboolean(PushField(field), -1);
  lua_pop(lua.get(), 1);
  return present;
}

void Job::Call(int arguments, int results) const { CallLua(lua.get(), arguments, results); }

void CallLua(lua_State* lua, int arguments, int results) {
  const int handler = lua_gettop(lua) - arguments;
  lua_getglobal(lua, "debug");
  lua_getfield(lua, -1, "traceback");
  lua_insert(lua, handler);
  lua_pop(lua, 1);
  const bool failed = lua_pcall(lua, arguments, results, handler) != 0;
  lua_remove(lua, handler);
  if (failed) throw std::runtime_error(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "error");
}

}  // namespace disc
