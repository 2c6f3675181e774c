// One file of the disc or of its archives, as a recipe declares it.
#pragma once

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>

namespace disc {

struct Job {
  enum class Kind { kFile, kTexture, kVideo };

  // Pushes a field of the table that declared the job.
  lua_State* PushField(const char* field) const;
  std::optional<double> Number(const char* field) const;
  bool Has(const char* field) const;
  // Calls the function that lies below its arguments on the stack. A Lua error is thrown.
  void Call(int arguments, int results) const;

  Kind kind = Kind::kFile;
  std::string name;
  std::string recipe;  // The file and line of the declaration.
  bool inStartUpArchive = false;
  bool inGameArchive = false;

  std::string key;
  // A video's halves are cached apart, so that a new mix does not redraw the pictures.
  std::string picturesKey;
  std::string soundtrackKey;

  std::shared_ptr<lua_State> lua;
  int table = LUA_NOREF;
};

// lua_pcall that throws runtime_error.
void CallLua(lua_State* lua, int arguments, int results);

}  // namespace disc
