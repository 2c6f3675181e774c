// One of SDL's virtual joysticks. Its events are real ones, and reach the game as a gamepad's do
// once platform::input::OpenGamepads has been called.
#pragma once

#include <SDL.h>

#include "tests/support/controllers.h"

namespace test {

// Plugged in for as long as it exists.
class VirtualGamepad {
 public:
  VirtualGamepad();
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;
  ~VirtualGamepad();

  SDL_JoystickID id() const { return SDL_JoystickInstanceID(m_joystick); }

  void Set(SDL_GameControllerButton button, bool down);
  void Tap(SDL_GameControllerButton button);
  void Push(SDL_GameControllerAxis axis, Sint16 value);
  Feet AsFeet();

  bool rumbling = false;

 private:
  SDL_Joystick* m_joystick;
};

}  // namespace test
