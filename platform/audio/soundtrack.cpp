/*
 * Queues a movie's samples for the mixer and counts the frames appended, mixed and heard. An empty
 * queue takes the soundtrack out of the mix; Append puts it back unless it is paused.
 */
#include "platform/audio/soundtrack.h"

#include <algorithm>

namespace platform::audio {

Soundtrack::~Soundtrack() {
  const auto lock = LockMixer();
  RemoveSource(this);
}

void Soundtrack::Append(std::span<const float> values) {
  const auto lock = LockMixer();
  m_queue.insert(m_queue.end(), values.begin(), values.end());
  m_appended += std::ssize(values) / kChannels;
  if (!m_paused) AddSource(this);
}

void Soundtrack::Clear() {
  const auto lock = LockMixer();
  m_queue.clear();
  // A fresh gain takes the next volume at once. m_runEnd can stay, since a run of length zero
  // holds nothing back in Heard.
  m_gain = {};
  m_appended = m_mixed = m_runLength = 0;
}

void Soundtrack::SetPaused(bool paused) {
  const auto lock = LockMixer();
  m_paused = paused;
  if (paused) {
    RemoveSource(this);
  } else {
    AddSource(this);
  }
}

void Soundtrack::SetVolume(float volume) {
  const auto lock = LockMixer();
  m_volume = volume;
}

int64_t Soundtrack::Heard() {
  const auto lock = LockMixer();
  // With 1000 mixed, the last 300 of them ending at mixer frame 5000, and 4900 heard, 100 are
  // still to come and the result is 900.
  const int64_t stillInDevice = std::clamp<int64_t>(m_runEnd - FramesHeard(), 0, m_runLength);
  return m_mixed - stillInDevice;
}

bool Soundtrack::Render(const Block& block) {
  const int64_t frames = std::min<int64_t>(block.frames, std::ssize(m_queue) / kChannels);
  if (frames == 0) return false;

  m_gain.Aim(m_volume);
  if (block.out) {
    auto value = m_queue.begin();
    for (float* out = block.out; out < block.out + frames * kChannels;) {
      const float gain = m_gain.Step();
      *out++ += *value++ * gain;
      *out++ += *value++ * gain;
    }
  } else {
    m_gain.Settle();
  }
  m_queue.erase(m_queue.begin(), m_queue.begin() + frames * kChannels);

  m_mixed += frames;
  // A queue that runs out after 100 of 256 frames ends the run inside the block, so the next
  // block's start does not match and begins a new run.
  m_runLength = (block.start == m_runEnd ? m_runLength : 0) + frames;
  m_runEnd = block.start + frames;
  return true;
}

}  // namespace platform::audio
