// One sample being played: where it stands, how it loops, and its way to the mixer's rate.
#pragma once

#include <memory>

#include "platform/audio/mixer.h"
#include "platform/formats/sound_bank.h"

namespace platform::audio {

using SharedSample = std::shared_ptr<formats::Sample>;

struct Loop {
  int count = 0;  // Repeats still to come; negative for no end.
  uint32_t first = 0;
  uint32_t last = UINT32_MAX;
};

class Voice {
 public:
  Voice(SharedSample sample, Loop repeats) : loop(repeats), m_sample(std::move(sample)) {}

  // False once the sample has ended.
  bool Render(const Block& block, float gain);

  const formats::Sample& GetSample() const { return *m_sample; }
  // In the sample's own frames.
  uint32_t Position() const { return static_cast<uint32_t>(m_position); }
  void SetPosition(uint32_t frame) { m_position = frame; }

  Loop loop;

 private:
  // The frame after the loop's last; 0 when the voice does not loop.
  uint32_t LoopEnd() const;
  void Advance(double frames);
  float Interpolate(std::span<const int16_t> values, uint32_t channel) const;

  SharedSample m_sample;
  double m_position = 0;
  Gain m_gain;
};

}  // namespace platform::audio
