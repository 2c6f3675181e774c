// Playing the game from a test: remotes that the test holds (platform/input/sockets.h), the PC's
// keys and mouse through the real input path, and the eight gestures.
//
//   Remote& remote = PlugRemote(0);
//   remote.PointAt(0.5f, 0.4f);  remote.Tap(kWPADA);
//   remote.Step(Side::kLeft, Direction::kUp);  ...  remote.Lift(Side::kLeft, Direction::kUp);
//   TapKey(SDL_SCANCODE_RETURN);
//
// Whatever is done shows in the pads after the next retrace.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "game/gestures/gesture_database.h"
#include "platform/input/device.h"
#include "platform/input/sockets.h"

namespace test {

using platform::input::Direction;
using platform::input::PlugRemote;
using platform::input::Remote;
using platform::input::Side;
using platform::input::UnplugRemote;

// The pads and their thread, for a test that does not run the game's start-up.
void StartPads();
void WaitRetraces(int count = 1);

// Keyboard and mouse take the first free channel when a button is first pressed on them. The
// second player's keys (SDL_SCANCODE_RSHIFT is their A) join in the same way.
void KeyDown(SDL_Scancode key);
void KeyUp(SDL_Scancode key);
void TapKey(SDL_Scancode key);
// From 0 to 1 across the picture.
void MoveMouse(float x, float y);
void Click(uint8_t button = SDL_BUTTON_LEFT);
// Any other event, as if it came from the window.
void SendEvent(const SDL_Event& event);

// Puts a foot down or lifts it, on whatever the player dances with.
using Feet = std::function<void(Side side, Direction direction, bool down)>;
Feet FeetOn(Remote& remote);
// One of the keyboard's two sets of keys, 0 or 1.
Feet FeetOnKeys(int set);
// The key of these controls that makes the step.
int FootKey(std::span<const platform::input::Binding> controls, Side side, Direction direction);

// Drums one gesture's pattern from content/gestures.lua.
class GestureDrummer {
 public:
  // `slowness` stretches the pattern's pace.
  explicit GestureDrummer(eGesture gesture, float slowness = 1.0f);

  // Call one of these once a frame.
  void Drum(const Feet& feet);
  void DrumOn(Remote& remote) { Drum(FeetOn(remote)); }
  void DrumOnKeys(int set) { Drum(FeetOnKeys(set)); }

 private:
  struct Touch {
    Side side;
    Direction direction;
  };
  using Tap = std::vector<Touch>;

  // What is to be tapped in this frame; mostly nothing.
  Tap Advance();

  std::vector<Tap> m_taps;
  float m_pace = 0.0f;
  float m_untilNext = 0.0f;
  size_t m_next = 0;
};

}  // namespace test
