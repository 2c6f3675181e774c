/*
 * Builds a crowd by synthesizing one person at a time and adding each to a shared stereo sound.
 * Gather draws when a person starts and stops and where they sit, then hands a silent mono buffer
 * to either Clap or Shout to fill. Claps are bursts of filtered noise; calls are a buzz sent
 * through three formant filters. All randomness comes from a single seeded generator in a fixed
 * order, so one more or one fewer draw changes everything after it.
 */
#include "tools/disc/sound/crowd.h"

#include <algorithm>
#include <random>

#include "tools/disc/sound/biquad.h"

namespace disc::sound {
namespace {

struct Range {
  double least;
  double most;
};

constexpr Range kNearness = {0.25, 1};
constexpr Range kSide = {-0.9, 0.9};
constexpr Range kNoise = {-1, 1};

constexpr Range kClapInterval = {0.19, 0.33};
constexpr Range kClapHertz = {750, 2600};
constexpr Range kClapDecay = {0.004, 0.011};
constexpr Range kUnevenness = {0.85, 1.15};
constexpr double kClapSharpness = 1.6;
constexpr double kClapSeconds = 0.07;

constexpr Range kSpeakingPitch[] = {{95, 150}, {175, 270}};  // Men and women.
constexpr Range kThroatScale[] = {{0.92, 1.05}, {1.08, 1.22}};
constexpr Range kWobbleHertz = {3, 7};
constexpr double kWobbleDepth = 0.025;
constexpr double kThirdFormant = 2700;
constexpr double kFormantSharpness = 5;
constexpr double kBreath = 0.45;
constexpr Point kCallSwell[] = {{0, 0}, {0.08, 0.9}, {0.3, 1}, {0.7, 0.7}, {1, 0}};

class Dice {
 public:
  explicit Dice(uint32_t seed) : m_engine(seed) {}

  double In(Range range) {
    return range.least + (range.most - range.least) * m_engine() / std::mt19937::max();
  }

 private:
  std::mt19937 m_engine;
};

// Seats each person somewhere in the room; `perform` gives that person's samples.
Sound Gather(const Crowd& crowd, auto perform) {
  Dice dice(crowd.seed);
  Sound sound(FramesIn(crowd.seconds));
  for (int person = 0; person < crowd.people; ++person) {
    // With 10 seconds and a `joining` of 0.2, people start somewhere in the first 2 seconds.
    const size_t start = FramesIn(crowd.seconds * dice.In({0, crowd.joining}));
    const size_t end = FramesIn(crowd.seconds * (1 - dice.In({0, crowd.leaving})));
    const Frame direction = Panned(dice.In(kSide));
    const Frame seat = direction * dice.In(kNearness);
    // Someone who would leave before joining gets no samples: a start of 300000 and an end of
    // 200000 clamp to a length of 0. The upper bound keeps the writes below inside the sound.
    std::vector<float> samples(std::clamp(end, start, std::max(start, sound.size())) - start);
    perform(samples, dice, person);
    for (size_t i = 0; i < samples.size(); ++i) sound[start + i] += seat * samples[i];
  }
  return sound;
}

void Clap(std::span<float> samples, Dice& dice, int) {
  const double interval = dice.In(kClapInterval);
  const double hertz = dice.In(kClapHertz);
  // The factor per sample that lets a clap fall to 1/e in the drawn time: 0.004 seconds are 192
  // frames, which gives about 0.995.
  const double decay = std::exp(-1 / (dice.In(kClapDecay) * kRate));
  const size_t length = FramesIn(kClapSeconds);
  // A random first offset keeps the hands from starting together. A clap that would not fit before
  // the end is left out.
  for (size_t at = FramesIn(dice.In({0, interval})); at + length <= samples.size();
       at += FramesIn(interval * dice.In(kUnevenness))) {
    Biquad palms = Biquad::BandPass(hertz * dice.In(kUnevenness), kClapSharpness);
    double strength = dice.In(kUnevenness);
    for (float& sample : samples.subspan(at, length)) {
      sample += palms(dice.In(kNoise) * (strength *= decay));
    }
  }
}

void Shout(std::span<float> samples, Dice& dice, int person, const Call& call) {
  const double pitch = dice.In(kSpeakingPitch[person % 2]);
  const double throat = dice.In(kThroatScale[person % 2]);
  const double wobble = 2 * std::numbers::pi * dice.In(kWobbleHertz) / kRate;
  Biquad first = Biquad::BandPass(call.firstFormant * throat, kFormantSharpness);
  Biquad second = Biquad::BandPass(call.secondFormant * throat, kFormantSharpness);
  Biquad third = Biquad::BandPass(kThirdFormant * throat, kFormantSharpness);
  // Closed vowels, whose first formant is low, let little of the third through.
  const double openness = call.firstFormant / kThirdFormant;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = double(i) / samples.size();
    // Adding up the phase keeps the wave continuous while the pitch moves; working it out from `i`
    // alone would make it jump. An empty pitch line counts as 1.
    phase +=
        pitch * ValueAt(call.pitch, progress) * (1 + kWobbleDepth * std::sin(wobble * i)) / kRate;
    phase -= std::floor(phase);
    // A falling sawtooth from 1 to -1, roughened with noise.
    const double buzz = 1 - 2 * phase + kBreath * dice.In(kNoise);
    samples[i] =
        (first(buzz) + second(buzz) + openness * third(buzz)) * ValueAt(kCallSwell, progress);
  }
}

}  // namespace

Sound Applause(const Crowd& crowd) { return Gather(crowd, Clap); }

Sound Voices(const Crowd& crowd, const Call& call) {
  return Gather(crowd, [&](std::span<float> samples, Dice& dice, int person) {
    Shout(samples, dice, person, call);
  });
}

}  // namespace disc::sound
