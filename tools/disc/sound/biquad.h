// A second-order filter for one channel.
#pragma once

#include <cmath>
#include <numbers>

#include "tools/disc/sound/sound.h"

namespace disc::sound {

class Biquad {
 public:
  constexpr Biquad(double b0, double b1, double b2, double a1, double a2)
      : m_b0(b0), m_b1(b1), m_b2(b2), m_a1(a1), m_a2(a2) {}

  static Biquad LowPass(double hertz) {
    const double c = std::cos(Angle(hertz));
    return WithPoles(hertz, kFlat, (1 - c) / 2, 1 - c, (1 - c) / 2);
  }
  static Biquad HighPass(double hertz) {
    const double c = std::cos(Angle(hertz));
    return WithPoles(hertz, kFlat, (1 + c) / 2, -1 - c, (1 + c) / 2);
  }
  // Using the width as the outer coefficient gives a gain of 1 at `hertz`, whatever the sharpness.
  static Biquad BandPass(double hertz, double sharpness) {
    const double width = Width(hertz, sharpness);
    return WithPoles(hertz, sharpness, width, 0, -width);
  }

  double operator()(double in) {
    in += kNeverZero;
    const double out = m_b0 * in + m_first;
    // The order matters: this needs the second state as the previous sample left it, so that one
    // is updated last.
    m_first = m_b1 * in - m_a1 * out + m_second;
    m_second = m_b2 * in - m_a2 * out;
    return out;
  }

 private:
  static constexpr double kFlat = 1 / std::numbers::sqrt2;
  // In silence the state would decay into denormal numbers, which are very slow.
  static constexpr double kNeverZero = 1e-15;

  static double Angle(double hertz) { return 2 * std::numbers::pi * hertz / kRate; }
  static double Width(double hertz, double sharpness) {
    return std::sin(Angle(hertz)) / (2 * sharpness);
  }
  // Scales all coefficients by a0, so that the filter itself never has to divide. With a0 = 1 +
  // width, the last one, 1 - width, is written as 2 - a0.
  static Biquad WithPoles(double hertz, double sharpness, double b0, double b1, double b2) {
    const double a0 = 1 + Width(hertz, sharpness);
    return {b0 / a0, b1 / a0, b2 / a0, -2 * std::cos(Angle(hertz)) / a0, (2 - a0) / a0};
  }

  double m_b0, m_b1, m_b2, m_a1, m_a2;
  double m_first = 0;
  double m_second = 0;
};

// The filter comes by value and is copied before it runs, so both channels start from the same
// state, keep separate histories and leave the caller's filter untouched.
inline void Filter(Sound& sound, Biquad left) {
  Biquad right = left;
  for (Frame& frame : sound) frame = {float(left(frame.left)), float(right(frame.right))};
}

}  // namespace disc::sound
