#include "platform/input/keyboard.h"

namespace platform::input {
namespace {

// Any of its keys brings a player in. A also moves them down to a channel that has become free,
// so that the keyboard can take over from a gamepad that has gone.
void Press(Device& device, int key, int firstChannel, Channels& channels) {
  const Binding* binding = device.Find(key);
  if (!binding) return;
  if (channels.Find(device).value_or(0) == 0 || binding->button == kWPADA) {
    channels.Join(device, firstChannel);
  }
  if (channels.Find(device)) device.KeyDown(key);
}

}  // namespace

void Keyboard::HandleEvent(const SDL_Event& event, const SDL_Rect& picture, Channels& channels) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (!event.key.repeat) KeyDown(event.key.keysym.scancode, channels);
      break;
    case SDL_KEYUP:
      KeyUp(event.key.keysym.scancode);
      break;
    case SDL_MOUSEMOTION:
      channels.Lend(m_first);
      PointAt(event.motion.x, event.motion.y, picture);
      break;
    case SDL_MOUSEBUTTONDOWN:
      PointAt(event.button.x, event.button.y, picture);
      ButtonDown(event.button.button, channels);
      break;
    case SDL_MOUSEBUTTONUP:
      KeyUp(MouseKey(event.button.button));
      break;
    case SDL_MOUSEWHEEL:
      Scroll(event.wheel);
      break;
    case SDL_WINDOWEVENT:
      // Keys that come up in another window are never heard of.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        m_first.ReleaseKeys();
        m_second.ReleaseKeys();
      }
      break;
  }
}

void Keyboard::KeyDown(int key, Channels& channels) {
  Press(m_first, key, 0, channels);
  // Never as player 1, who could then not use the keys that every prompt names.
  Press(m_second, key, 1, channels);
}

void Keyboard::KeyUp(int key) {
  m_first.KeyUp(key);
  m_second.KeyUp(key);
}

void Keyboard::ButtonDown(int button, Channels& channels) {
  Press(m_first, MouseKey(button), 0, channels);
  // A menu listens to one player at a time, and whoever points at it expects a click to count.
  if (m_second.remote.pointing) m_second.KeyDown(MouseKey(button));
}

void Keyboard::PointAt(int x, int y, const SDL_Rect& picture) {
  if (picture.w <= 0 || picture.h <= 0) return;
  for (Device* device : {&m_first, &m_second}) {
    device->remote.PointAt(static_cast<float>(x - picture.x) / static_cast<float>(picture.w),
                           static_cast<float>(y - picture.y) / static_cast<float>(picture.h));
  }
}

void Keyboard::Scroll(const SDL_MouseWheelEvent& wheel) {
  for (Device* device : {&m_first, &m_second}) {
    Remote& remote = device->remote;
    if (!remote.pointing) continue;
    if (wheel.y != 0) {
      remote.Tap(wheel.y > 0 ? kWPADUp : kWPADDown);
    } else if (wheel.x != 0) {
      remote.Tap(wheel.x > 0 ? kWPADRight : kWPADLeft);
    }
  }
}

}  // namespace platform::input
