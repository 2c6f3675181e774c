/*
 * Sums the sources into stereo frames and estimates how far the speaker has got. Once a device is
 * open its callback pulls frames through ServeDevice; until then LockMixer has CatchUp mix the
 * time that has passed. `mixed` counts the frames produced and the clock estimates those played,
 * and FramesHeard takes the lesser. One mutex guards all of this, so functions that take no lock
 * themselves need a caller that holds it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/audio.h"
#include "platform/audio/test_speaker.h"
#include "platform/console.h"
#include "platform/os.h"

namespace platform::audio {
namespace {

// Fades and parameters move once per block.
constexpr int kBlockFrames = 256;
constexpr int kDeviceBufferFrames = 512;
// A change from 0 to 1 takes 0.005 * 48000 = 240 frames.
constexpr float kGainStep = 1.0f / (0.005f * kRate);

// A device asks for sound in bursts, so each request only nudges the estimate of its clock.
constexpr double kClockSmoothing = 0.02;
// An estimate that is this far out has missed a stall, and starts afresh.
constexpr double kClockResetFrames = 0.1 * kRate;

double FramesIn(Duration time) { return std::chrono::duration<double>(time).count() * kRate; }

// The speaker's position as a straight line over the console's time.
struct SampleClock {
  double Read() const { return frames + FramesIn(Now() - since) * speed; }
  void Set(double now) {
    frames = now;
    since = Now();
  }

  double frames = 0;
  Duration since{};
  double speed = 1;
};

struct Mixer {
  void Mix(int64_t frames, float* out) {
    const std::span<float> values(out, out ? frames * kChannels : 0);
    std::ranges::fill(values, 0.0f);
    for (int64_t done = 0; done < frames;) {
      const Block block{mixed, static_cast<int>(std::min<int64_t>(kBlockFrames, frames - done)),
                        out ? out + done * kChannels : nullptr};
      // Render must not add or remove sources, since the list is being compacted around it. A
      // source leaves by returning false.
      std::erase_if(sources, [&](Source* source) { return !source->Render(block); });
      mixed += block.frames;
      done += block.frames;
    }
    const float level = masterVolume * kOutputLevel;
    for (float& value : values) value = std::clamp(value * level, -1.0f, 1.0f);
  }

  void CatchUp() {
    const int64_t frames = static_cast<int64_t>(clock.Read()) - mixed;
    // After MixDeviceBuffer the mix is ahead of the clock, and waits here until the clock has
    // passed it.
    if (hasDevice || frames <= 0) return;
    if (!isRecording) return Mix(frames, nullptr);
    const size_t recorded = recording.size();
    recording.resize(recorded + frames * kChannels);
    Mix(frames, &recording[recorded]);
  }

  void ServeDevice(std::span<float> out) {
    const std::lock_guard lock(mutex);
    const auto frames = static_cast<int64_t>(out.size()) / kChannels;
    // The device is about to play the buffer that it got last time.
    const double estimate = clock.Read();
    // An error of 100 frames moves the estimate by 2; one of 5000 is beyond the limit of 4800 and
    // is taken whole.
    const double error = static_cast<double>(mixed - frames) - estimate;
    clock.Set(estimate + error * (std::abs(error) > kClockResetFrames ? 1 : kClockSmoothing));
    Mix(frames, out.data());
  }

  std::recursive_mutex mutex;
  std::vector<Source*> sources;
  float masterVolume = 1;
  int64_t mixed = 0;
  SampleClock clock;
  bool hasDevice = false;
  bool isRecording = false;
  std::vector<float> recording;
};

// Never destroyed: the device's thread may outlive the program's statics.
Mixer& TheMixer() {
  static auto* mixer = new Mixer;
  return *mixer;
}

void OpenDevice() {
  SDL_AudioSpec format{};
  format.freq = kRate;
  format.format = AUDIO_F32SYS;
  format.channels = kChannels;
  format.samples = kDeviceBufferFrames;
  format.callback = [](void*, Uint8* bytes, int length) {
    TheMixer().ServeDevice({reinterpret_cast<float*>(bytes), length / sizeof(float)});
  };
  // Allowing no changes makes SDL convert to whatever the device wants, so the callback can count
  // on stereo floats at kRate.
  const SDL_AudioDeviceID device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
                                       ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0)
                                       : 0;
  if (device == 0) {
    OSReport("There is no sound device, so the game runs silent (%s).\n", SDL_GetError());
    return;
  }
  {
    // SDL opens a device paused. Setting hasDevice before it starts keeps CatchUp and the callback
    // from both driving the mix.
    const auto lock = LockMixer();
    TheMixer().hasDevice = true;
  }
  SDL_PauseAudioDevice(device, 0);
}

}  // namespace

std::unique_lock<std::recursive_mutex> LockMixer() {
  std::unique_lock lock(TheMixer().mutex);
  // A nested call may mix too, so a voice can end between two calls made under one outer lock.
  TheMixer().CatchUp();
  return lock;
}

void AddSource(Source* source) {
  // A second entry would have the source rendered twice in each block.
  if (!IsInMix(source)) TheMixer().sources.push_back(source);
}

void RemoveSource(Source* source) { std::erase(TheMixer().sources, source); }
bool IsInMix(const Source* source) { return std::ranges::count(TheMixer().sources, source) > 0; }

int64_t FramesHeard() {
  return std::min(static_cast<int64_t>(TheMixer().clock.Read()), TheMixer().mixed);
}

void Gain::Aim(float target) {
  m_target = target;
  if (!std::exchange(m_aimed, true)) Settle();
}

float Gain::Step() {
  // A target less than a step away is reached exactly, so the value never overshoots.
  return m_value = std::clamp(m_target, m_value - kGainStep, m_value + kGainStep);
}

void StartRecording() {
  const auto lock = LockMixer();
  TheMixer().isRecording = true;
}

std::vector<float> TakeRecording() {
  const auto lock = LockMixer();
  return std::exchange(TheMixer().recording, {});
}

void MixDeviceBuffer() {
  const auto lock = LockMixer();
  static std::vector<float> buffer(kDeviceBufferFrames * kChannels);
  TheMixer().Mix(kDeviceBufferFrames, buffer.data());
}

void SetSampleClockSpeed(double speed) {
  const auto lock = LockMixer();
  SampleClock& clock = TheMixer().clock;
  // Set moves the line's origin to the present, so the new speed counts only from here. Otherwise
  // a change to 1.001 after 10 seconds would make the position jump by 480 frames.
  clock.Set(clock.Read());
  clock.speed = speed;
}

}  // namespace platform::audio

void AIInit(void* /*stack*/) {
  static bool started = false;
  if (!std::exchange(started, true) && !platform::IsTestForm()) platform::audio::OpenDevice();
}

void AXSetMasterVolume(uint16_t volume) {
  // Without a device, taking the lock first mixes the time already past at the old volume.
  const auto lock = platform::audio::LockMixer();
  platform::audio::TheMixer().masterVolume = static_cast<float>(volume) / kAXFullVolume;
}
