// The keyboard and the mouse, as the devices of two players. Both point with the one mouse.
#pragma once

#include <SDL.h>

#include "platform/input/bindings.h"
#include "platform/input/channels.h"

namespace platform::input {

class Keyboard {
 public:
  void HandleEvent(const SDL_Event& event, const SDL_Rect& picture, Channels& channels);

 private:
  void KeyDown(int key, Channels& channels);
  void KeyUp(int key);
  void ButtonDown(int button, Channels& channels);
  void PointAt(int x, int y, const SDL_Rect& picture);
  void Scroll(const SDL_MouseWheelEvent& wheel);

  Device m_first{kFirstKeys};
  Device m_second{kSecondKeys};
};

}  // namespace platform::input
