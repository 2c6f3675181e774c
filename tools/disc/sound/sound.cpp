/*
 * Holds the basic operations on sounds that the other effects build on. Times are turned into
 * frame counts and decibels into factors here, so callers can work in seconds and decibels. Some
 * operations change the sound they are given, while others return a new one.
 */
#include "tools/disc/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace disc::sound {

double ValueAt(std::span<const Point> line, double at) {
  if (line.empty()) return 1;
  // Finds the first corner later than `at`, so the corners must be in order of time. Two corners
  // at the same time make a step, and the division below never meets a zero.
  const auto after = std::ranges::upper_bound(line, at, {}, &Point::at);
  if (after == line.begin()) return line.front().value;
  if (after == line.end()) return line.back().value;
  const Point& before = after[-1];
  return std::lerp(before.value, after->value, (at - before.at) / (after->at - before.at));
}

size_t FramesIn(double seconds) { return std::llround(std::max(seconds, 0.0) * kRate); }

float GainOf(double decibels) { return std::pow(10, decibels / 20); }

Frame Panned(double position) {
  // The middle gives 45 degrees, where cosine and sine are both 0.707; the root of 2 brings them
  // to 1.
  const float angle = (position + 1) * std::numbers::pi / 4;
  return Frame{std::cos(angle), std::sin(angle)} * std::numbers::sqrt2_v<float>;
}

void Mix(Sound& into, const Sound& other, double at, float gain) {
  const size_t start = FramesIn(at);
  const size_t count = other.size();
  into.resize(std::max(into.size(), start + count));
  for (size_t i = 0; i < count; ++i) into[start + i] += other[i] * gain;
}

void Scale(Sound& sound, Frame gains) {
  for (Frame& frame : sound) frame = {frame.left * gains.left, frame.right * gains.right};
}

void Shape(Sound& sound, std::span<const Point> gains) {
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = sound[i] * ValueAt(gains, double(i) / kRate);
}

Sound Cut(const Sound& sound, double from, double seconds) {
  Sound part(FramesIn(seconds));
  const size_t start = std::min(FramesIn(from), sound.size());
  // Cutting 0.5 seconds from 0.8 in a one-second sound copies 9600 frames and leaves the other
  // 14400 silent.
  std::copy_n(sound.begin() + start, std::min(part.size(), sound.size() - start), part.begin());
  return part;
}

Sound Trimmed(const Sound& sound) {
  constexpr double kFloorDecibels = -54;  // Below the peak.
  const auto size = [](Frame frame) { return std::abs(frame.left) + std::abs(frame.right); };
  if (sound.empty()) return {};
  const float floor = size(std::ranges::max(sound, {}, size)) * GainOf(kFloorDecibels);
  // The loudest frame passes its own test, so both searches succeed. In total silence the floor is
  // 0 and nothing is trimmed.
  const auto audible = [&](Frame frame) { return size(frame) >= floor; };
  return {std::ranges::find_if(sound, audible),
          std::find_if(sound.rbegin(), sound.rend(), audible).base()};
}

Sound Wrapped(const Sound& sound, double seconds) {
  // At least one frame, or the remainder below would divide by zero.
  Sound loop(std::max<size_t>(FramesIn(seconds), 1));
  for (size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
  return loop;
}

std::vector<int16_t> ToInterleaved16(const Sound& sound) {
  std::vector<int16_t> values;
  values.reserve(sound.size() * 2);
  for (const Frame frame : sound) {
    for (const float value : {frame.left, frame.right}) {
      values.push_back(static_cast<int16_t>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX));
    }
  }
  return values;
}

}  // namespace disc::sound
