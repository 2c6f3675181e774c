// build/journey: runs one journey script. See tests/journeys/README.md.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/journeys/runner/journey.h"
#include "tests/support/paths.h"

// Filled in by main before any command is registered; the disc commands later change `disc` while
// the script runs.
journey::Settings journey::g_settings;

namespace {

namespace fs = std::filesystem;
using journey::g_settings;

constexpr char kUsage[] =
    "Usage: journey SCRIPT [--disc DIR] [--save-dir DIR] [--screenshots DIR] [--desktop] "
    "[ARGUMENT...]\n";

// Gives what is left: the script and its own arguments.
std::vector<std::string> TakeOptions(int argc, char** argv) {
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // Picks the path that an option fills, or null for a word that is not such an option. Options
    // are recognised anywhere, even after the script.
    fs::path* setting = word == "--disc"          ? &g_settings.disc
                        : word == "--save-dir"    ? &g_settings.saveDir
                        : word == "--screenshots" ? &g_settings.screenshotDir
                                                  : nullptr;
    // An option in last place has no value to take, so it ends up among the remaining words:
    // "a.lua --disc" gives both back.
    if (setting && i + 1 < argc) {
      *setting = argv[++i];
    } else if (word == "--desktop") {
      g_settings.desktop = true;
    } else {
      rest.push_back(word);
    }
  }
  return rest;
}

void SetUpScript(lua_State* L, const std::vector<std::string>& words) {
  luaL_openlibs(L);
  for (const auto add :
       {journey::AddPlayCommands, journey::AddDiscCommands, journey::AddConsoleCommands,
        journey::AddInputCommands, journey::AddGamepadCommands, journey::AddGameCommands,
        journey::AddDanceCommands}) {
    add(L);
  }

  lua_getglobal(L, "package");
  // Replaces the search path instead of adding to it, so `require` finds Lua files only in the
  // journey library.
  journey::SetString(L, "path", JOURNEY_LIBRARY "/?.lua");
  lua_newtable(L);
  // As with the standalone interpreter, arg[0] is the script and its arguments start at arg[1].
  for (size_t i = 0; i < words.size(); ++i) {
    lua_pushstring(L, words[i].c_str());
    lua_rawseti(L, -2, static_cast<int>(i));
  }
  lua_setglobal(L, "arg");
  // Drops the `package` table that is still on the stack.
  lua_settop(L, 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Declared before the Lua state and therefore destroyed after it, as the save and scratch
  // directories lie inside.
  const test::TempDir scratch;
  // The defaults, in the order of the fields of Settings. They must be set before TakeOptions,
  // which overwrites single ones.
  g_settings = {test::BuiltDisc(), scratch.path() / "save", {}, scratch.path()};
  const std::vector<std::string> words = TakeOptions(argc, argv);
  // TakeOptions has removed the options it knows, so a leading "--" is an unknown option or one
  // without its value.
  if (words.empty() || words[0].starts_with("--")) {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }

  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* L = state.get();
  SetUpScript(L, words);
  // The library is loaded first so that the script can use it. Either call leaves its error
  // message on top of the stack, and a failure of the first keeps the script from running.
  if (luaL_dostring(L, "require 'commands'") || luaL_dofile(L, words[0].c_str())) {
    std::cerr << lua_tostring(L, -1) << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
