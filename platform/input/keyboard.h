// The keyboard and the mouse, as the devices of two players. They take turns with the one mouse.
#pragma once

#include <SDL.h>

#include "platform/input/bindings.h"
#include "platform/input/channels.h"

namespace platform::input {

class Keyboard {
 public:
  void HandleEvent(const SDL_Event& event, const SDL_Rect& picture, Channels& channels);

 private:
  // One of the two players. The mouse's position reaches the player it points for as they are
  // sampled, so that a pointer that has just been handed over is at once where the mouse is.
  class Player : public Device {
   public:
    Player(std::span<const Binding> keys, const Keyboard& keyboard)
        : Device(keys), m_keyboard(keyboard) {}
    void BeforeSample(const Channels& channels) override;

   private:
    const Keyboard& m_keyboard;
  };

  // The mouse points and clicks for the first player unless the game has pointing on for the
  // second alone, or switched the second's on after the first's. The game switches on last the
  // pointing of the player whose pointer is active.
  bool SecondHasMouse(const Channels& channels) const;

  void KeyDown(int key, Channels& channels);
  void KeyUp(int key);
  void ButtonDown(int button, Channels& channels);
  void PointAt(int x, int y, const SDL_Rect& picture);
  void Scroll(const SDL_MouseWheelEvent& wheel, const Channels& channels);

  // Where the mouse is, from 0 to 1 across the picture.
  float m_mouseX = 0.5f;
  float m_mouseY = 0.5f;
  Player m_first{kFirstKeys, *this};
  Player m_second{kSecondKeys, *this};
};

}  // namespace platform::input
