// A piece of audio as the builder works on it: stereo, in floats, at the mixer's rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace disc::sound {

inline constexpr int kRate = 48000;

struct Frame {
  float left = 0;
  float right = 0;

  Frame operator*(float gain) const { return {left * gain, right * gain}; }
  Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
  float Middle() const { return (left + right) / 2; }
};

using Sound = std::vector<Frame>;

// A corner of a line over time. The line is level before its first corner and after its last.
struct Point {
  double at = 0;
  double value = 0;
};

double ValueAt(std::span<const Point> line, double at);

// Negative times count as 0.
size_t FramesIn(double seconds);
float GainOf(double decibels);
// The gains of the two sides at equal power, from -1 (left) to 1; both are 1 in the middle.
Frame Panned(double position);

// `into` grows as far as `other` reaches.
void Mix(Sound& into, const Sound& other, double at, float gain);
void Scale(Sound& sound, Frame gains);
void Shape(Sound& sound, std::span<const Point> gains);
// Past the sound's end there is silence.
Sound Cut(const Sound& sound, double from, double seconds);
// Without the near silence at either end.
Sound Trimmed(const Sound& sound);
// A seamless loop: whatever rings on after `seconds` is laid over the beginning.
Sound Wrapped(const Sound& sound, double seconds);

std::vector<int16_t> ToInterleaved16(const Sound& sound);

}  // namespace disc::sound
