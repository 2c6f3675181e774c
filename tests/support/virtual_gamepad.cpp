/*
 * Plugs a virtual joystick into SDL and passes its events on to the game. Each change is followed
 * by Pump, which empties SDL's queue into SendEvent, so the events have been sent by the time a
 * call returns.
 */
#include "tests/support/virtual_gamepad.h"

#include "platform/input/bindings.h"

namespace test {
namespace {

void Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) SendEvent(event);
}

}  // namespace

VirtualGamepad::VirtualGamepad() {
  // The window that takes screenshots never has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc = {};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // The rumble callback finds this object by its address, which must not change while the joystick
  // is attached.
  desc.userdata = this;
  desc.Rumble = [](void* self, Uint16 low, Uint16) {
    static_cast<VirtualGamepad*>(self)->rumbling = low > 0;
    return 0;
  };
  m_joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
  Pump();
}

VirtualGamepad::~VirtualGamepad() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Detaching takes a device index, not an instance id, hence the search. The joystick is still
    // open here because id() reads from it.
    if (SDL_JoystickGetDeviceInstanceID(i) == id()) SDL_JoystickDetachVirtual(i);
  }
  Pump();
  SDL_JoystickClose(m_joystick);
}

void VirtualGamepad::Set(SDL_GameControllerButton button, bool down) {
  SDL_JoystickSetVirtualButton(m_joystick, button, down);
  Pump();
}

void VirtualGamepad::Tap(SDL_GameControllerButton button) {
  Set(button, true);
  Set(button, false);
}

void VirtualGamepad::Push(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_JoystickSetVirtualAxis(m_joystick, axis, value);
  Pump();
}

Feet VirtualGamepad::AsFeet() {
  // Holds `this`, so the result must not outlive the gamepad.
  return [this](Side side, Direction direction, bool down) {
    const int button = FootKey(platform::input::kGamepadButtons, side, direction);
    Set(static_cast<SDL_GameControllerButton>(button), down);
  };
}

}  // namespace test
