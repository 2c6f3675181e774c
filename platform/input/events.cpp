#include "platform/input/events.h"

#include "platform/input/gamepads.h"
#include "platform/input/keyboard.h"
#include "platform/os.h"

namespace platform::input {
namespace {

struct Devices {
  Keyboard keyboard;
  Gamepads gamepads;
};

// Never destroyed: the channels point into it until the process ends.
Devices& TheDevices() {
  static auto* devices = new Devices;
  return *devices;
}

}  // namespace

void OpenGamepads() {
  // Face buttons are directions here, so they go by position and not by what is printed on them.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_WII, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    OSReport("Gamepads are not available: %s\n", SDL_GetError());
  }
}

void CloseGamepads() {
  TheDevices().gamepads.RemoveAll(*LockedChannels());
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void HandleEvent(const SDL_Event& event, const SDL_Rect& picture) {
  const LockedChannels channels;
  TheDevices().keyboard.HandleEvent(event, picture, *channels);
  TheDevices().gamepads.HandleEvent(event, *channels);
}

}  // namespace platform::input
