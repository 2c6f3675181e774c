// A remote and its Nunchuk as something that is operated: by the keyboard, a gamepad or a test.
// However close together things happen to it, its samples show every press as an edge of its own.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/input.h"

namespace platform::input {

// The Nunchuk dances the left foot, the remote the right.
enum class Side { kLeft, kRight };
// In the order in which the dance numbers them.
enum class Direction { kUp, kRight, kDown, kLeft };

class Remote {
 public:
  // Presses are counted, so that several keys can share a button.
  void Press(WPADButton button);
  void Release(WPADButton button);
  void Tap(WPADButton button);

  // A swing together with that side's trigger, which stays down until the step is lifted or
  // another takes its place.
  void Step(Side side, Direction direction) { HandOn(side).Step(direction); }
  void Lift(Side side, Direction direction) { HandOn(side).Lift(direction); }
  void Swing(Side side, Direction direction) { HandOn(side).Swing(direction); }
  // What the accelerometer reads between swings, in g.
  void SetAcceleration(Side side, const Vec& reading) { HandOn(side).reading = reading; }

  // From 0 to 1 across the picture; the pointer stops at its edges.
  void PointAt(float x, float y);
  void MovePointer(float dx, float dy) { PointAt(m_x + dx, m_y + dy); }

  // Call once a frame.
  KPADStatus Sample();

  bool hasNunchuk = true;
  uint8_t battery = kWPADBatteryFull;
  WPADError error = kWPADErrNone;

  // Set by the game.
  bool pointing = false;
  bool rumbling = false;

 private:
  // A button between two samples.
  class Latch {
   public:
    // True when the press will be shown, false when too many are waiting already.
    bool Press();
    // Whether the button is down in this sample.
    bool Sample(bool held);
    bool WasDown() const { return m_down; }

   private:
    int m_waiting = 0;
    bool m_down = false;
  };

  class Hand {
   public:
    void Step(Direction direction);
    void Lift(Direction direction);
    void Swing(Direction direction);
    // Gives the state of the trigger.
    bool Sample(KPADMotion& motion);

    Vec reading = kKPADAtRest;

   private:
    Latch m_trigger;
    std::deque<Direction> m_waitingSteps;
    std::optional<Direction> m_heldStep;
    std::optional<Direction> m_swing;
    size_t m_swingAge = 0;
    Vec m_previous = kKPADAtRest;
  };

  struct Button {
    Latch latch;
    int holders = 0;
  };

  Hand& HandOn(Side side) { return m_hands[static_cast<size_t>(side)]; }
  Button& Find(WPADButton button);

  std::array<Button, 16> m_buttons;
  std::array<Hand, 2> m_hands;
  float m_x = 0.5f;
  float m_y = 0.5f;
};

}  // namespace platform::input
