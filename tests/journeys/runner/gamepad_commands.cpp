// Commands for the PC's gamepads.

#include <algorithm>
#include <array>
#include <optional>

#include "platform/input/events.h"
#include "tests/journeys/runner/journey.h"

namespace journey {
namespace {

// Never destroyed: unplugging at exit would send events to a game that has gone.
std::optional<test::VirtualGamepad>& GamepadOf(lua_State* L, int argument) {
  static auto* gamepads = new std::array<std::optional<test::VirtualGamepad>, 2>;
  return gamepads->at(CheckPlayer(L, argument));
}

int Plug(lua_State* L) {
  // SDL's controller support is started by the first plug, before the virtual gamepad is made;
  // later plugs find it running.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) platform::input::OpenGamepads();
  // Plugging in again replaces the gamepad that was there, so references from CheckGamepad do not
  // outlast this call or an unplug.
  GamepadOf(L, 1).emplace();
  return 0;
}

int Unplug(lua_State* L) {
  GamepadOf(L, 1).reset();
  return 0;
}

// The direction is a template argument because lua_register wants a plain function: each instance
// becomes a command of its own without needing an upvalue.
template <bool kDown>
int SetButton(lua_State* L) {
  // Takes SDL's own names, such as "a" or "dpup".
  const auto button = SDL_GameControllerGetButtonFromString(luaL_checkstring(L, 1));
  luaL_argcheck(L, button != SDL_CONTROLLER_BUTTON_INVALID, 1, "no such button");
  CheckGamepad(L, 2).Set(button, kDown);
  return 0;
}

Sint16 CheckTilt(lua_State* L, int argument) {
  // Out-of-range values are clamped and not refused. 1 becomes 32767, -1 becomes -32767, and 0.5
  // is cut to 16383.
  const double tilt = std::clamp(luaL_checknumber(L, argument), -1.0, 1.0);
  return static_cast<Sint16>(tilt * SDL_JOYSTICK_AXIS_MAX);
}

int TiltStick(lua_State* L) {
  // The arguments are x, y and then the player. SDL counts y downwards, so a positive y pulls the
  // stick towards the player.
  CheckGamepad(L, 3).Push(SDL_CONTROLLER_AXIS_LEFTX, CheckTilt(L, 1));
  CheckGamepad(L, 3).Push(SDL_CONTROLLER_AXIS_LEFTY, CheckTilt(L, 2));
  return 0;
}

}  // namespace

test::VirtualGamepad& CheckGamepad(lua_State* L, int argument) {
  std::optional<test::VirtualGamepad>& gamepad = GamepadOf(L, argument);
  // An empty optional tests false. The error leaves the function, so the dereference below has a
  // gamepad to work on.
  luaL_argcheck(L, gamepad, argument, "this player has no gamepad; call plug_gamepad first");
  return *gamepad;
}

void AddGamepadCommands(lua_State* L) {
  static constexpr luaL_Reg kCommands[] = {
      {"plug_gamepad", Plug},
      {"unplug_gamepad", Unplug},
      {"gamepad_down", SetButton<true>},
      {"gamepad_up", SetButton<false>},
      {"tilt_stick", TiltStick},
  };
  AddCommands(L, kCommands);
}

}  // namespace journey
