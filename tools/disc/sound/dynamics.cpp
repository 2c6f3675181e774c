/*
 * Measures loudness and limits peaks. For loudness, each channel is filtered to match the ear, its
 * power is gathered in overlapping blocks, and two gates drop the quiet blocks before the rest are
 * averaged. Limiting works out the gain that each frame needs, smooths those gains in both
 * directions and only then applies them.
 */
#include "tools/disc/sound/dynamics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/disc/sound/biquad.h"

namespace disc::sound {
namespace {

// The standard's model of the ear, at 48 kHz.
constexpr Biquad kHeadShelf(1.53512485958697, -2.69169618940638, 1.19839281085285,
                            -1.69065929318241, 0.73248077421585);
constexpr Biquad kLowCut(1, -2, 1, -1.99004745483398, 0.99007225036621);
constexpr double kLoudnessOfUnitPower = -0.691;
constexpr size_t kHopFrames = kRate / 10;
constexpr size_t kHopsPerBlock = 4;
constexpr double kSilentPower = 1e-12;
constexpr double kGateBelowMean = 0.1;

constexpr double kAttackSeconds = 0.003;
constexpr double kReleaseSeconds = 0.08;

std::vector<double> BlockPowers(const Sound& sound) {
  Biquad shelves[] = {kHeadShelf, kHeadShelf};
  Biquad cuts[] = {kLowCut, kLowCut};
  // The extra hop takes the unfinished end, and the minimum gives even a short sound one block:
  // 10000 frames need 3 hops and get 4.
  std::vector<double> hops(std::max(sound.size() / kHopFrames + 1, kHopsPerBlock));
  for (size_t i = 0; i < sound.size(); ++i) {
    const double left = cuts[0](shelves[0](sound[i].left));
    const double right = cuts[1](shelves[1](sound[i].right));
    hops[i / kHopFrames] += left * left + right * right;
  }
  std::vector<double> blocks;
  for (auto hop = hops.begin(); hop <= hops.end() - kHopsPerBlock; ++hop) {
    blocks.push_back(std::reduce(hop, hop + kHopsPerBlock) / (kHopFrames * kHopsPerBlock));
  }
  return blocks;
}

double MeanAbove(std::vector<double> powers, double gate) {
  std::erase_if(powers, [gate](double power) { return power <= gate; });
  return powers.empty() ? 0 : std::reduce(powers.begin(), powers.end()) / powers.size();
}

// Lets the gain return towards 1 no faster than `seconds` allows, in the order given.
void Ease(auto first, auto last, double seconds) {
  const double keep = std::exp(-1 / (seconds * kRate));
  double gain = 1;
  // The distance from 1 shrinks by `keep` at each frame, unless the frame itself asks for a lower
  // gain.
  for (; first != last; ++first) *first = gain = std::min<double>(*first, 1 - (1 - gain) * keep);
}

}  // namespace

double Loudness(const Sound& sound) {
  const std::vector<double> blocks = BlockPowers(sound);
  // The second gate is a tenth of the mean power, or 10 dB below it, so it needs a first pass over
  // the blocks.
  const double gate = std::max(MeanAbove(blocks, kSilentPower) * kGateBelowMean, kSilentPower);
  const double power = MeanAbove(blocks, gate);
  return power > 0 ? kLoudnessOfUnitPower + 10 * std::log10(power) : kSilence;
}

void Limit(Sound& sound, float ceiling) {
  std::vector<float> gains(sound.size());
  std::ranges::transform(sound, gains.begin(), [ceiling](Frame frame) {
    // With a ceiling of 0.5, a peak of 2 gets 0.25, and anything at or below 0.5 gets 1.
    return ceiling / std::max({std::abs(frame.left), std::abs(frame.right), ceiling});
  });
  // Running backwards brings the gain down ahead of a peak. Both passes only ever lower gains, so
  // the ceiling still holds after the second.
  Ease(gains.rbegin(), gains.rend(), kAttackSeconds);
  Ease(gains.begin(), gains.end(), kReleaseSeconds);
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = sound[i] * gains[i];
}

}  // namespace disc::sound
