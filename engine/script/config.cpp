/*
 * Reads glmr.lua whole into a buffer, then passes a fresh, short-lived Lua state to ReadConfig,
 * which leaves it untouched.
 */
#include "engine/script/config.h"

#include <span>

#include "engine/io/loader.h"
#include "engine/script/lua_wrapper.h"

namespace {

constexpr char g_filename[] = "glmr.lua";
std::span<char> g_buf;

}  // namespace

void LoadConfig() {
  g_buf = qorIO::Loader(g_filename).ReadAll();
  LuaWrapper lua;
  ReadConfig(lua);
}

void ReadConfig(LuaWrapper& /*lua*/) {}
