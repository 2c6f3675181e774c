// The PC's gamepads, which come and go while the game runs.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "platform/input/channels.h"

namespace platform::input {

// Wraps an SDL controller handle as a Device and keeps such pads in a map by joystick ID. Events
// enter through Gamepads; the channels come with each call and are not stored here.
class Gamepad : public Device {
 public:
  // Takes over the handle.
  explicit Gamepad(SDL_GameController* handle);

  void ButtonDown(int key, Channels& channels);
  void MoveAxis(int axis, int value, Channels& channels);
  void Sense(int sensor, const float* reading);
  void SetPowerLevel(SDL_JoystickPowerLevel level);

  void BeforeSample(const Channels& channels) override;
  void SetMotor(bool on) override;

 private:
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> m_handle;
  float m_stickX = 0.0f;
  float m_stickY = 0.0f;
  bool m_dancesOnButtons = false;
};

class Gamepads {
 public:
  void HandleEvent(const SDL_Event& event, Channels& channels);
  void RemoveAll(Channels& channels);

 private:
  // SDL announces a new pad by device index, which can shift as pads come and go; its later events
  // carry the instance ID instead.
  void Add(int deviceIndex);
  void Remove(SDL_JoystickID id, Channels& channels);
  Gamepad* Find(SDL_JoystickID id);

  std::map<SDL_JoystickID, Gamepad> m_pads;
};

}  // namespace platform::input
