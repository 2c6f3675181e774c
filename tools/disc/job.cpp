#include "tools/disc/job.h"

#include <stdexcept>
#include <string_view>

namespace disc {
namespace {

// As in "file.lua:12: ...".
bool BeginsWithLineOfCode(std::string_view fault) {
  const size_t colon = fault.find(':');
  return colon != std::string_view::npos && fault.find_first_of("0123456789", colon) == colon + 1;
}

// A fault at a line of code gains from the calls that led there. A complaint about the content
// names its own file and entry, and would only be buried under them.
int ExplainFault(lua_State* lua) {
  if (!lua_isstring(lua, 1) || !BeginsWithLineOfCode(lua_tostring(lua, 1))) return 1;
  lua_getglobal(lua, "debug");
  lua_getfield(lua, -1, "traceback");
  lua_pushvalue(lua, 1);
  lua_call(lua, 1, 1);
  return 1;
}

}  // namespace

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
  lua_pushcfunction(lua, ExplainFault);
  lua_insert(lua, handler);
  const bool failed = lua_pcall(lua, arguments, results, handler) != 0;
  lua_remove(lua, handler);
  if (failed) throw std::runtime_error(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "error");
}

}  // namespace disc
