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

void Keyboard::Player::BeforeSample(const Channels& channels) {
  if (m_keyboard.SecondHasMouse(channels) == (this == &m_keyboard.m_second)) {
    remote.PointAt(m_keyboard.m_mouseX, m_keyboard.m_mouseY);
  }
}

bool Keyboard::SecondHasMouse(const Channels& channels) const {
  return m_second.remote.pointing &&
         (!m_first.remote.pointing || channels.PointingWentOnLater(m_second, m_first));
}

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
      Scroll(event.wheel, channels);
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

// A menu listens to one player at a time, and whoever points at it expects a click to count.
void Keyboard::ButtonDown(int button, Channels& channels) {
  if (SecondHasMouse(channels)) {
    m_second.KeyDown(MouseKey(button));
  } else {
    Press(m_first, MouseKey(button), 0, channels);
  }
}

void Keyboard::PointAt(int x, int y, const SDL_Rect& picture) {
  if (picture.w <= 0 || picture.h <= 0) return;
  m_mouseX = static_cast<float>(x - picture.x) / static_cast<float>(picture.w);
  m_mouseY = static_cast<float>(y - picture.y) / static_cast<float>(picture.h);
}

void Keyboard::Scroll(const SDL_MouseWheelEvent& wheel, const Channels& channels) {
  Remote& remote = (SecondHasMouse(channels) ? m_second : m_first).remote;
  if (!remote.pointing) return;
  if (wheel.y != 0) {
    remote.Tap(wheel.y > 0 ? kWPADUp : kWPADDown);
  } else if (wheel.x != 0) {
    remote.Tap(wheel.x > 0 ? kWPADRight : kWPADLeft);
  }
}

}  // namespace platform::input
