// The digest of a Lua value and of all it can reach: tables, functions' code and what they capture.
// A job is redone only when this changes, whichever files it was put together from.
#pragma once

#include <lua.hpp>
#include <map>
#include <string>
#include <unordered_map>

#include "tools/disc/bytecode.h"

namespace disc {

class Fingerprinter {
 public:
  // Call it when the state has its libraries and nothing else. `bindings` gives, by global name,
  // the digest of the C++ behind a library; it counts for the values that use that library.
  Fingerprinter(lua_State* lua, std::map<std::string, std::string> bindings);

  // Of the table at `index`, without the fields named. Throws on what has no stable digest.
  std::string Of(int index, const std::set<std::string>& without = {});

 private:
  class Walk;

  void NameFields(const std::string& prefix, int depth);

  lua_State* m_lua;
  std::map<std::string, std::string> m_bindings;
  std::unordered_map<const void*, std::string> m_builtIns;
  std::unordered_map<const void*, Bytecode> m_bytecode;
};

}  // namespace disc
