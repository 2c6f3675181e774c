/*
 * Adds a sample to a stereo block, resampled through a fractional position. Rendering turns the
 * ratio of the two rates into a step, reads between the sample's frames along a curve, then moves
 * on by that step. Moving and reading both ask for the same loop end, so a wrap and the frames
 * read across it agree.
 */
#include "platform/audio/voice.h"

#include <algorithm>

namespace platform::audio {
namespace {

constexpr float kFullScale = 32767;
// The interpolation looks at the frame before the position and at two after it.
constexpr uint32_t kLookAhead = 4;

// The Catmull-Rom curve through four values, at t between the middle two.
float Spline(float a, float b, float c, float d, float t) {
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

bool Voice::Render(const Block& block, float gain) {
  const double step = static_cast<double>(m_sample->Rate()) / kRate;
  m_gain.Aim(gain);
  // With no buffer the voice still keeps time: the position moves by the whole block at once.
  if (!block.out) {
    m_gain.Settle();
    Advance(step * block.frames);
    return m_position < m_sample->Frames();
  }

  const auto values = m_sample->DecodeUpTo(Position() + block.frames + kLookAhead);
  for (int i = 0; i < block.frames && m_position < m_sample->Frames(); ++i) {
    const float scale = m_gain.Step() / kFullScale;
    const float left = Interpolate(values, 0);
    const float right = m_sample->Channels() > 1 ? Interpolate(values, 1) : left;
    block.out[i * kChannels] += left * scale;
    block.out[i * kChannels + 1] += right * scale;
    Advance(step);
  }
  return m_position < m_sample->Frames();
}

uint32_t Voice::LoopEnd() const {
  // Comparing before adding one keeps the default last, UINT32_MAX, from wrapping to 0.
  const uint32_t end = loop.last < m_sample->Frames() ? loop.last + 1 : m_sample->Frames();
  // An empty loop counts as none, or Advance would never get below its end.
  return loop.count != 0 && loop.first < end ? end : 0;
}

void Voice::Advance(double frames) {
  m_position += frames;
  // Asks again on each pass, as the last repeat makes the end 0. Looping over frames 10 to 19,
  // 20.5 becomes 10.5.
  for (uint32_t end; (end = LoopEnd()) != 0 && m_position >= end;) {
    m_position -= end - loop.first;
    if (loop.count > 0) --loop.count;
  }
}

float Voice::Interpolate(std::span<const int16_t> values, uint32_t channel) const {
  const uint32_t loopEnd = LoopEnd();
  const auto at = [&](uint32_t frame) -> float {
    if (loopEnd != 0 && frame >= loopEnd) frame -= loopEnd - loop.first;
    const size_t index = size_t{frame} * m_sample->Channels() + channel;
    return frame < m_sample->Frames() && index < values.size() ? values[index] : 0;
  };
  const uint32_t frame = Position();
  const auto fraction = static_cast<float>(m_position - frame);
  if (fraction == 0) return at(frame);
  return Spline(at(std::max(frame, 1u) - 1), at(frame), at(frame + 1), at(frame + 2), fraction);
}

}  // namespace platform::audio
