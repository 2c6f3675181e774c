// Something on the PC that stands in for a remote, with the table that says what its keys do.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "platform/input/remote.h"

namespace platform::input {

class Channels;

struct Foot {
  Side side;
  Direction direction;
};

// A key with a foot steps while the game has pointing off, as it has for a dance, and is its
// button otherwise. A key without a foot is always its button.
struct Binding {
  int key;  // The device's own number for it.
  std::optional<WPADButton> button;
  std::optional<Foot> foot = {};
  // Some screens wait for A with pointing off. A key that is both gives its button there as it is
  // let go, so that the button does not come together with the step's trigger.
  bool buttonAfterStep = false;
};

class Device {
 public:
  explicit Device(std::span<const Binding> bindings = {}) : m_bindings(bindings) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  // Null for a key that does nothing.
  const Binding* Find(int key) const;
  void KeyDown(int key);
  void KeyUp(int key);
  void ReleaseKeys();

  // As the device is sampled, under the channels' lock.
  virtual void BeforeSample(const Channels& /*channels*/) {}
  virtual void SetMotor(bool on) { remote.rumbling = on; }

  Remote remote;

 private:
  // A key keeps the meaning that it had when it went down.
  enum class Meaning { kButton, kStep };

  void Release(const Binding& binding, Meaning meaning);

  std::span<const Binding> m_bindings;
  std::map<const Binding*, Meaning> m_down;
};

}  // namespace platform::input
