/*
 * Translates key events into steps and buttons on the remote, remembering in m_down what each held
 * key meant, so that its release matches even if pointing has been switched meanwhile.
 */
#include "platform/input/device.h"

#include <algorithm>

namespace platform::input {

const Binding* Device::Find(int key) const {
  const auto binding = std::ranges::find(m_bindings, key, &Binding::key);
  return binding == m_bindings.end() ? nullptr : &*binding;
}

void Device::KeyDown(int key) {
  const Binding* binding = Find(key);
  // A repeated key-down is ignored while the key is held.
  if (!binding || m_down.contains(binding)) return;
  if (binding->foot && !remote.pointing) {
    remote.Step(binding->foot->side, binding->foot->direction);
    m_down[binding] = Meaning::kStep;
  } else if (binding->button) {
    remote.Press(*binding->button);
    m_down[binding] = Meaning::kButton;
  }
}

void Device::KeyUp(int key) {
  // An unbound key looks up null, which KeyDown never stores.
  const auto held = m_down.extract(Find(key));
  if (!held) return;
  const Binding& binding = *held.key();
  Release(binding, held.mapped());
  // ReleaseKeys skips this tap, so a disconnect does not press a button.
  if (binding.buttonAfterStep && held.mapped() == Meaning::kStep && !remote.pointing) {
    remote.Tap(*binding.button);
  }
}

void Device::ReleaseKeys() {
  for (const auto& [binding, meaning] : m_down) Release(*binding, meaning);
  m_down.clear();
}

void Device::Release(const Binding& binding, Meaning meaning) {
  if (meaning == Meaning::kStep) {
    remote.Lift(binding.foot->side, binding.foot->direction);
  } else {
    remote.Release(*binding.button);
  }
}

}  // namespace platform::input
