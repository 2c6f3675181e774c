/*
 * Lays the layers' ranges out, on construction, in two flat arrays that are then only read.
 * CountsOf sizes them for the constructor and for HeldBytes alike, so the figures of the two
 * agree. CountAt takes the ranges already over from those begun, while FindAt walks the tree
 * through Collect and sorts what it found back into layer order. A range includes both its bounds.
 */
#include "platform/audio/layer_choice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace platform::audio {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A layer plays unless the value is below its start or above its end, so a bound that is not a
// number bounds nothing.
float StartOf(const formats::EventLayer& layer) {
  return std::isnan(layer.from) ? -kInfinity : layer.from;
}
float EndOf(const formats::EventLayer& layer) {
  return std::isnan(layer.to) ? kInfinity : layer.to;
}

// A range whose start lies above its end must stay out of the bounds. With one from 5 to 3,
// CountAt(4) would find none begun and one ended, and the -1 would become a huge size_t.
bool HasRange(const formats::EventLayer& layer) {
  return !layer.samples.empty() && StartOf(layer) <= EndOf(layer);
}

struct Counts {
  size_t withSamples = 0;
  size_t ranged = 0;
  size_t leaves = 0;

  size_t Places() const { return withSamples + ranged; }
  size_t Bounds() const { return 2 * ranged + 2 * leaves; }
};

Counts CountsOf(std::span<const formats::EventLayer> layers) {
  Counts counts;
  for (const formats::EventLayer& layer : layers) {
    counts.withSamples += !layer.samples.empty();
    counts.ranged += HasRange(layer);
  }
  // The tree needs a power of two: 5 ranges get 8 leaves, and so 2 * 5 + 2 * 8 = 26 bounds. Zero
  // is set apart because bit_ceil(0) is 1.
  counts.leaves = counts.ranged == 0 ? 0 : std::bit_ceil(counts.ranged);
  return counts;
}

uint64_t BlockBytes(size_t bytes) { return bytes == 0 ? 0 : formats::OwnBlockBytes(bytes); }

}  // namespace

LayerChoice::LayerChoice(std::span<const formats::EventLayer> layers) {
  const Counts counts = CountsOf(layers);
  m_places.reserve(counts.Places());
  for (uint32_t place = 0; place < layers.size(); ++place) {
    if (!layers[place].samples.empty()) m_places.push_back(place);
  }
  for (uint32_t place = 0; place < layers.size(); ++place) {
    if (HasRange(layers[place])) m_places.push_back(place);
  }
  const std::span<uint32_t> byStart = std::span(m_places).subspan(counts.withSamples);
  // By start, and those of one start in their order.
  std::ranges::sort(byStart, [&](uint32_t one, uint32_t other) {
    const float oneStart = StartOf(layers[one]);
    const float otherStart = StartOf(layers[other]);
    return oneStart < otherStart || (oneStart == otherStart && one < other);
  });

  m_leaves = counts.leaves;
  m_bounds.assign(counts.Bounds(), -kInfinity);
  const std::span<float> starts = std::span(m_bounds).first(counts.ranged);
  const std::span<float> ends = std::span(m_bounds).subspan(counts.ranged, counts.ranged);
  const std::span<float> latestEnd = std::span(m_bounds).subspan(2 * counts.ranged);
  for (size_t at = 0; at < byStart.size(); ++at) {
    const formats::EventLayer& layer = layers[byStart[at]];
    starts[at] = StartOf(layer);
    ends[at] = EndOf(layer);
    latestEnd[m_leaves + at] = EndOf(layer);
  }
  // The leaves are the ends in the order of the starts; the rest never reach any value.
  for (size_t node = m_leaves; node-- > 1;) {
    latestEnd[node] = std::max(latestEnd[2 * node], latestEnd[2 * node + 1]);
  }
  // This parts each end from its start, which does no harm to CountAt, since it only counts.
  // Collect reads the ends from the tree instead.
  std::ranges::sort(ends);

  m_withSamples = counts.withSamples;
  m_ranged = counts.ranged;
}

size_t LayerChoice::CountAt(float value) const {
  // The searches would give m_ranged here, and so miss the layers whose start lies above their
  // end.
  if (std::isnan(value)) return m_withSamples;
  // Every range that ends below the value also begins below it.
  const auto begunBy = std::ranges::upper_bound(Starts(), value) - Starts().begin();
  // For ranges 0 to 1 and 1 to 2, the value 1 gives 2 - 0 and the value 1.5 gives 2 - 1.
  const auto endedBefore = std::ranges::lower_bound(Ends(), value) - Ends().begin();
  return static_cast<size_t>(begunBy - endedBefore);
}

std::vector<uint32_t> LayerChoice::FindAt(float value) const {
  if (std::isnan(value)) return {WithSamples().begin(), WithSamples().end()};
  std::vector<uint32_t> found;
  found.reserve(CountAt(value));
  const auto begunBy =
      static_cast<size_t>(std::ranges::upper_bound(Starts(), value) - Starts().begin());
  if (begunBy > 0) Collect(1, 0, m_leaves, begunBy, value, found);
  std::ranges::sort(found);
  return found;
}

void LayerChoice::Collect(size_t node, size_t first, size_t last, size_t end, float value,
                          std::vector<uint32_t>& found) const {
  // Leaves from `end` on begin above the value or are padding. At minus infinity only the first
  // test keeps the padding out, as its -kInfinity is not below the value.
  if (first >= end || LatestEnd()[node] < value) return;
  if (last - first == 1) {
    found.push_back(ByStart()[first]);
    return;
  }
  const size_t middle = first + (last - first) / 2;
  Collect(2 * node, first, middle, end, value, found);
  Collect(2 * node + 1, middle, last, end, value, found);
}

uint64_t LayerChoice::HeldBytes(std::span<const formats::EventLayer> layers) {
  const Counts counts = CountsOf(layers);
  return BlockBytes(counts.Places() * sizeof(uint32_t)) +
         BlockBytes(counts.Bounds() * sizeof(float));
}

}  // namespace platform::audio
