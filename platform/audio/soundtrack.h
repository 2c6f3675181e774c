// A movie's sound on its way to the speaker, and so the movie's clock: time passes only while
// there is sound to play. All positions are in the mixer's frames since the last Clear.
#pragma once

#include <deque>
#include <span>

#include "platform/audio/mixer.h"

namespace platform::audio {

class Soundtrack final : Source {
 public:
  Soundtrack() = default;
  Soundtrack(const Soundtrack&) = delete;
  Soundtrack& operator=(const Soundtrack&) = delete;
  ~Soundtrack();

  // Interleaved stereo at the mixer's rate.
  void Append(std::span<const float> values);
  void Clear();
  void SetPaused(bool paused);
  void SetVolume(float volume);

  int64_t Appended() const { return m_appended; }
  int64_t Heard();

 private:
  bool Render(const Block& block) override;

  std::deque<float> m_queue;
  bool m_paused = false;
  float m_volume = 1;
  Gain m_gain;

  int64_t m_appended = 0;
  int64_t m_mixed = 0;
  // The latest unbroken run of mixing: its length, and where it ended in the mixer's output.
  int64_t m_runLength = 0;
  int64_t m_runEnd = 0;
};

}  // namespace platform::audio
