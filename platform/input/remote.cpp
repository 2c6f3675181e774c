#include "platform/input/remote.h"

#include <algorithm>
#include <bit>

namespace platform::input {
namespace {

// More presses than this between two samples come from a long load, and are better lost.
constexpr int kMaxWaitingPresses = 3;

// A swing's strength in g, sample by sample. It has no backswing, which would read as a step in
// the opposite direction.
constexpr float kSwingShape[] = {2.0f, 1.2f, 0.5f};
constexpr Vec kSwingAxes[] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};  // By Direction.

Vec SwingReading(Direction direction, float strength) {
  Vec reading;
  VECScale(&kSwingAxes[static_cast<size_t>(direction)], &reading, strength);
  VECAdd(&reading, &kKPADAtRest, &reading);
  return reading;
}

}  // namespace

bool Remote::Latch::Press() {
  if (m_waiting == kMaxWaitingPresses) return false;
  ++m_waiting;
  return true;
}

bool Remote::Latch::Sample(bool held) {
  if (m_waiting == 0) return m_down = m_down && held;
  // A waiting press needs the button up for a sample first, or it would have no edge.
  m_down = !m_down;
  if (m_down) --m_waiting;
  return m_down;
}

void Remote::Hand::Step(Direction direction) {
  if (m_trigger.Press()) m_waitingSteps.push_back(direction);
  m_heldStep = direction;
}

void Remote::Hand::Lift(Direction direction) {
  if (m_heldStep == direction) m_heldStep.reset();
}

void Remote::Hand::Swing(Direction direction) {
  m_swing = direction;
  m_swingAge = 0;
}

bool Remote::Hand::Sample(KPADMotion& motion) {
  const bool wasDown = m_trigger.WasDown();
  const bool down = m_trigger.Sample(m_heldStep.has_value());
  if (down && !wasDown) {
    Swing(m_waitingSteps.front());
    m_waitingSteps.pop_front();
  }

  const bool swinging = m_swing && m_swingAge < std::size(kSwingShape);
  motion.acc = swinging ? SwingReading(*m_swing, kSwingShape[m_swingAge++]) : reading;
  Vec change;
  VECSubtract(&motion.acc, &m_previous, &change);
  motion.accSpeed = VECMag(&change);
  m_previous = motion.acc;
  return down;
}

Remote::Button& Remote::Find(WPADButton button) {
  return m_buttons.at(std::countr_zero(static_cast<uint32_t>(button)));
}

void Remote::Press(WPADButton button) {
  Find(button).latch.Press();
  ++Find(button).holders;
}

void Remote::Release(WPADButton button) {
  int& holders = Find(button).holders;
  holders = std::max(holders - 1, 0);
}

void Remote::Tap(WPADButton button) { Find(button).latch.Press(); }

void Remote::PointAt(float x, float y) {
  m_x = std::clamp(x, 0.0f, 1.0f);
  m_y = std::clamp(y, 0.0f, 1.0f);
}

KPADStatus Remote::Sample() {
  KPADStatus sample;
  uint32_t bit = 1;
  for (Button& button : m_buttons) {
    if (button.latch.Sample(button.holders > 0)) sample.hold |= bit;
    bit <<= 1;
  }
  if (HandOn(Side::kRight).Sample(sample.remote)) sample.hold |= kWPADB;
  if (HandOn(Side::kLeft).Sample(sample.nunchuk)) sample.hold |= kWPADZ;
  if (!hasNunchuk) {
    sample.hold &= ~(kWPADZ | kWPADC);
    sample.nunchuk = {};
  }

  sample.pos = {2.0f * m_x - 1.0f, 2.0f * m_y - 1.0f};
  sample.posValid = pointing;
  sample.devType = hasNunchuk ? kWPADDevNunchuk : kWPADDevRemote;
  sample.err = error;
  return sample;
}

}  // namespace platform::input
