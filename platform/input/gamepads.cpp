#include "platform/input/gamepads.h"

#include <algorithm>
#include <cmath>

#include "platform/console.h"
#include "platform/input/bindings.h"

namespace platform::input {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kScreensPerSecond = 1.2f;  // The pointer's speed with the stick all the way over.
constexpr float kSecondsPerSample = std::chrono::duration<float>(kRetracePeriod).count();
// No stick or trigger drifts this far by itself.
constexpr float kMovedOnPurpose = 0.5f;

constexpr Uint16 kRumbleStrength = 0x6000;
// The game switches the motor off long before; this is for when it cannot.
constexpr Uint32 kLongestRumbleMs = 1000;

std::span<const Binding> BindingsFor(SDL_GameController* handle) {
  if (SDL_GameControllerHasSensor(handle, SDL_SENSOR_ACCEL_L)) return kMotionPairButtons;
  return kGamepadButtons;
}

}  // namespace

Gamepad::Gamepad(SDL_GameController* handle)
    : Device(BindingsFor(handle)), m_handle(handle, SDL_GameControllerClose) {
  for (const SDL_SensorType sensor : {SDL_SENSOR_ACCEL, SDL_SENSOR_ACCEL_L}) {
    SDL_GameControllerSetSensorEnabled(handle, sensor, SDL_TRUE);
  }
  SetPowerLevel(SDL_JoystickCurrentPowerLevel(SDL_GameControllerGetJoystick(handle)));
}

void Gamepad::ButtonDown(int key, Channels& channels) {
  // A gamepad that was left waiting beyond the players' channels takes one that has become free.
  if (!channels.IsPlayer(*this)) channels.Join(*this);
  const Binding* binding = Find(key);
  if (!binding || !channels.Find(*this)) return;

  if (binding->foot && !m_dancesOnButtons && !remote.pointing) {
    // From now on the way the gamepad is tilted must not read as a swing.
    m_dancesOnButtons = true;
    remote.SetAcceleration(Side::kRight, kKPADAtRest);
  }
  KeyDown(key);
}

void Gamepad::MoveAxis(int axis, int value, Channels& channels) {
  const float position = static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY) {
    (axis == SDL_CONTROLLER_AXIS_LEFTX ? m_stickX : m_stickY) = position;
    if (std::abs(position) > kMovedOnPurpose) channels.Lend(*this);
  } else if (Find(TriggerKey(axis)) && position > kMovedOnPurpose) {
    ButtonDown(TriggerKey(axis), channels);
  } else {
    KeyUp(TriggerKey(axis));
  }
}

void Gamepad::Sense(int sensor, const float* reading) {
  if (m_dancesOnButtons) return;
  // SDL's y points up and its z at the player; the remote's point the other way.
  const Vec inG{reading[0] / SDL_STANDARD_GRAVITY, -reading[1] / SDL_STANDARD_GRAVITY,
                -reading[2] / SDL_STANDARD_GRAVITY};
  if (sensor == SDL_SENSOR_ACCEL) remote.SetAcceleration(Side::kRight, inG);
  if (sensor == SDL_SENSOR_ACCEL_L) remote.SetAcceleration(Side::kLeft, inG);
}

void Gamepad::SetPowerLevel(SDL_JoystickPowerLevel level) {
  // SDL counts up from empty as the remote does. Cables and unknown levels count as full.
  const bool runningDown = level >= SDL_JOYSTICK_POWER_EMPTY && level < SDL_JOYSTICK_POWER_FULL;
  remote.battery = runningDown ? static_cast<uint8_t>(level) : kWPADBatteryFull;
}

// The speed grows with the square of the push, so that small buttons are easy to land on.
void Gamepad::BeforeSample(const Channels& /*channels*/) {
  const float tilt = std::hypot(m_stickX, m_stickY);
  if (!remote.pointing || tilt <= kDeadZone) return;
  const float push = (std::min(tilt, 1.0f) - kDeadZone) / (1.0f - kDeadZone);
  const float distance = push * push * kScreensPerSecond * kSecondsPerSample;
  remote.MovePointer(distance * m_stickX / tilt, distance * m_stickY / tilt);
}

void Gamepad::SetMotor(bool on) {
  if (!on && !remote.rumbling) return;
  Device::SetMotor(on);
  const Uint16 strength = on ? kRumbleStrength : 0;
  SDL_GameControllerRumble(m_handle.get(), strength, strength, kLongestRumbleMs);
}

void Gamepads::HandleEvent(const SDL_Event& event, Channels& channels) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, channels);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (Gamepad* pad = Find(event.cbutton.which)) pad->ButtonDown(event.cbutton.button, channels);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (Gamepad* pad = Find(event.cbutton.which)) pad->KeyUp(event.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Gamepad* pad = Find(event.caxis.which)) {
        pad->MoveAxis(event.caxis.axis, event.caxis.value, channels);
      }
      break;
    case SDL_CONTROLLERSENSORUPDATE:
      if (Gamepad* pad = Find(event.csensor.which)) {
        pad->Sense(event.csensor.sensor, event.csensor.data);
      }
      break;
    case SDL_JOYBATTERYUPDATED:
      if (Gamepad* pad = Find(event.jbattery.which)) pad->SetPowerLevel(event.jbattery.level);
      break;
  }
}

void Gamepads::RemoveAll(Channels& channels) {
  while (!m_pads.empty()) Remove(m_pads.begin()->first, channels);
}

void Gamepads::Add(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (m_pads.contains(id)) return;
  if (SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex)) {
    m_pads.try_emplace(id, handle);
  }
}

void Gamepads::Remove(SDL_JoystickID id, Channels& channels) {
  if (Gamepad* pad = Find(id)) channels.Disconnect(*pad);
  m_pads.erase(id);
}

Gamepad* Gamepads::Find(SDL_JoystickID id) {
  const auto pad = m_pads.find(id);
  return pad == m_pads.end() ? nullptr : &pad->second;
}

}  // namespace platform::input
