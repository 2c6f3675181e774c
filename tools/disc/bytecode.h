// What a Lua 5.1 function does, apart from how its source is laid out and commented.
#pragma once

#include <lua.hpp>
#include <set>
#include <string>

namespace disc {

struct Bytecode {
  std::string digest;
  std::set<std::string> texts;  // Its string constants, among them the globals that it reads.
};

// Of the Lua function on top of the stack.
Bytecode ReadBytecode(lua_State* lua);

}  // namespace disc
