// The one mixer, which carries events, streams and soundtracks. A sound device pulls from it on a
// thread of its own; without one, and in the test form, it keeps pace with the console's clock.
#pragma once

#include <cstdint>
#include <mutex>

namespace platform::audio {

inline constexpr int kRate = 48000;
inline constexpr int kChannels = 2;
// The whole mix is turned down by 3 dB, which leaves room for an ovation over a song's last chord.
inline constexpr float kOutputLevel = 0.7f;

// A short stretch of the mixer's output.
struct Block {
  int64_t start;  // Frames mixed before it.
  int frames;
  float* out;  // Interleaved. Null when nobody listens: sources then only let the time pass.

  float Seconds() const { return static_cast<float>(frames) / kRate; }
};

class Source {
 public:
  // Adds its sound to the block. False once it has ended, which takes it out of the mix.
  virtual bool Render(const Block& block) = 0;

 protected:
  ~Source() = default;
};

// Brings the mix up to the present and holds it there. Whoever touches a source that may be in the
// mix, or calls any function below, holds this lock. It may be taken again by its holder.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockMixer();

void AddSource(Source* source);
void RemoveSource(Source* source);
bool IsInMix(const Source* source);

// How many of the frames mixed so far have come out of the speaker.
int64_t FramesHeard();

// A volume that takes a few milliseconds over each change, since a step would click.
class Gain {
 public:
  // The first target is taken at once.
  void Aim(float target);
  // For the next frame.
  float Step();
  void Settle() { m_value = m_target; }

 private:
  float m_value = 0;
  float m_target = 0;
  bool m_aimed = false;
};

}  // namespace platform::audio
