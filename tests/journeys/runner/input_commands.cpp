// Commands for the player's hands: remotes, and the PC's keys and mouse.

#include <array>
#include <cstring>

#include "tests/journeys/runner/journey.h"
#include "tests/support/controllers.h"

namespace journey {
namespace {

struct Button {
  const char* name;
  WPADButton button;
};
// The names a script uses, compared exactly: "a" or "Up" is refused.
constexpr Button kButtons[] = {
    {"A", kWPADA},   {"B", kWPADB},       {"+", kWPADPlus},    {"-", kWPADMinus},
    {"1", kWPADOne}, {"2", kWPADTwo},     {"Z", kWPADZ},       {"HOME", kWPADHome},
    {"up", kWPADUp}, {"down", kWPADDown}, {"left", kWPADLeft}, {"right", kWPADRight},
};

// Null until the player's first plug, which is how CheckRemote knows to complain. These pointers
// own nothing; the remotes come from test::PlugRemote.
std::array<test::Remote*, 2> g_remotes{};

WPADButton CheckButton(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  for (const Button& button : kButtons) {
    if (std::strcmp(name, button.name) == 0) return button.button;
  }
  // luaL_argerror never returns; the cast is there only to give the function a return value of the
  // right type.
  return static_cast<WPADButton>(luaL_argerror(L, 1, "no such button"));
}

SDL_Scancode CheckKey(lua_State* L) {
  // SDL's key names, such as "Return" or "Left", in either case. SDL answers an unknown name with
  // SDL_SCANCODE_UNKNOWN, which must not get through as a key.
  const SDL_Scancode key = SDL_GetScancodeFromName(luaL_checkstring(L, 1));
  luaL_argcheck(L, key != SDL_SCANCODE_UNKNOWN, 1, "no such key");
  return key;
}

float CheckFloat(lua_State* L, int argument) {
  return static_cast<float>(luaL_checknumber(L, argument));
}

int Plug(lua_State* L) {
  // Uses CheckPlayer, as CheckRemote would refuse a player whose remote has yet to be plugged in.
  const int player = CheckPlayer(L, 1);
  g_remotes[player] = &test::PlugRemote(player);
  return 0;
}

int Unplug(lua_State* L) {
  test::UnplugRemote(CheckPlayer(L, 1));
  return 0;
}

int Hold(lua_State* L) {
  // The button comes first and the optional player second. CheckRemote is evaluated first, so a
  // missing remote is reported before a wrong button.
  CheckRemote(L, 2).Press(CheckButton(L));
  return 0;
}

int Release(lua_State* L) {
  CheckRemote(L, 2).Release(CheckButton(L));
  return 0;
}

int Point(lua_State* L) {
  // The player is the third argument here, after x and y.
  CheckRemote(L, 3).PointAt(CheckFloat(L, 1), CheckFloat(L, 2));
  return 0;
}

int SetNunchuk(lua_State* L) {
  // Leaving the argument out counts as false and takes the nunchuk away.
  CheckRemote(L, 2).hasNunchuk = lua_toboolean(L, 1);
  return 0;
}

int SetBattery(lua_State* L) {
  // Only two levels can be set: full for a true value and 0 otherwise.
  CheckRemote(L, 2).battery = lua_toboolean(L, 1) ? kWPADBatteryFull : 0;
  return 0;
}

int KeyDown(lua_State* L) {
  test::KeyDown(CheckKey(L));
  return 0;
}

int KeyUp(lua_State* L) {
  test::KeyUp(CheckKey(L));
  return 0;
}

int MoveMouse(lua_State* L) {
  test::MoveMouse(CheckFloat(L, 1), CheckFloat(L, 2));
  return 0;
}

int ClickMouse(lua_State* L) {
  static const char* const kNames[] = {"left", "right", nullptr};
  // luaL_checkoption gives the position in kNames, whose null marks the end of the list. No
  // argument means "left", and a name not in the list raises an error.
  test::Click(luaL_checkoption(L, 1, "left", kNames) == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
  return 0;
}

}  // namespace

test::Remote& CheckRemote(lua_State* L, int argument) {
  test::Remote* remote = g_remotes[CheckPlayer(L, argument)];
  // Does not return for a null remote, so callers can use the reference without checking it.
  luaL_argcheck(L, remote, argument, "this player has no remote; call plug first");
  return *remote;
}

void AddInputCommands(lua_State* L) {
  static constexpr luaL_Reg kCommands[] = {
      {"plug", Plug},
      {"unplug", Unplug},
      {"hold", Hold},
      {"release", Release},
      {"point", Point},
      {"set_nunchuk", SetNunchuk},
      {"set_battery", SetBattery},
      {"key_down", KeyDown},
      {"key_up", KeyUp},
      {"move_mouse", MoveMouse},
      {"click_mouse", ClickMouse},
  };
  AddCommands(L, kCommands);
}

}  // namespace journey
