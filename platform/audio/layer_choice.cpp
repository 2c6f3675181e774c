#include "platform/audio/layer_choice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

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

bool HasRange(const formats::EventLayer& layer) {
  return !layer.samples.empty() && StartOf(layer) <= EndOf(layer);
}

struct Counts {
  size_t withSamples = 0;
  size_t ranged = 0;
  size_t leaves = 0;
};

Counts CountsOf(std::span<const formats::EventLayer> layers) {
  Counts counts;
  for (const formats::EventLayer& layer : layers) {
    counts.withSamples += !layer.samples.empty();
    counts.ranged += HasRange(layer);
  }
  counts.leaves = counts.ranged == 0 ? 0 : std::bit_ceil(counts.ranged);
  return counts;
}

uint64_t ListBytes(size_t bytes) { return bytes == 0 ? 0 : formats::OwnBlockBytes(bytes); }

}  // namespace

LayerChoice::LayerChoice(std::span<const formats::EventLayer> layers) {
  const Counts counts = CountsOf(layers);
  m_withSamples.reserve(counts.withSamples);
  m_byStart.reserve(counts.ranged);
  for (uint32_t place = 0; place < layers.size(); ++place) {
    if (!layers[place].samples.empty()) m_withSamples.push_back(place);
    if (HasRange(layers[place])) m_byStart.push_back(place);
  }
  std::ranges::stable_sort(m_byStart, {}, [&](uint32_t place) { return StartOf(layers[place]); });

  m_starts.reserve(counts.ranged);
  m_ends.reserve(counts.ranged);
  for (const uint32_t place : m_byStart) {
    m_starts.push_back(StartOf(layers[place]));
    m_ends.push_back(EndOf(layers[place]));
  }
  // The leaves are the ends in the order of the starts; the rest never reach any value.
  m_leaves = counts.leaves;
  m_latestEnd.assign(2 * m_leaves, -kInfinity);
  std::ranges::copy(m_ends, m_latestEnd.begin() + static_cast<std::ptrdiff_t>(m_leaves));
  for (size_t node = m_leaves; node-- > 1;) {
    m_latestEnd[node] = std::max(m_latestEnd[2 * node], m_latestEnd[2 * node + 1]);
  }
  std::ranges::sort(m_ends);
}

size_t LayerChoice::CountAt(float value) const {
  if (std::isnan(value)) return m_withSamples.size();
  // Every range that ends below the value also begins below it.
  const auto begunBy = std::ranges::upper_bound(m_starts, value) - m_starts.begin();
  const auto endedBefore = std::ranges::lower_bound(m_ends, value) - m_ends.begin();
  return static_cast<size_t>(begunBy - endedBefore);
}

std::vector<uint32_t> LayerChoice::FindAt(float value) const {
  if (std::isnan(value)) return m_withSamples;
  std::vector<uint32_t> found;
  found.reserve(CountAt(value));
  const auto begunBy =
      static_cast<size_t>(std::ranges::upper_bound(m_starts, value) - m_starts.begin());
  if (begunBy > 0) Collect(1, 0, m_leaves, begunBy, value, found);
  std::ranges::sort(found);
  return found;
}

void LayerChoice::Collect(size_t node, size_t first, size_t last, size_t end, float value,
                          std::vector<uint32_t>& found) const {
  if (first >= end || m_latestEnd[node] < value) return;
  if (last - first == 1) {
    found.push_back(m_byStart[first]);
    return;
  }
  const size_t middle = first + (last - first) / 2;
  Collect(2 * node, first, middle, end, value, found);
  Collect(2 * node + 1, middle, last, end, value, found);
}

uint64_t LayerChoice::HeldBytes(std::span<const formats::EventLayer> layers) {
  const Counts counts = CountsOf(layers);
  return ListBytes(counts.withSamples * sizeof(uint32_t)) +
         ListBytes(counts.ranged * sizeof(uint32_t)) +
         2 * ListBytes(counts.ranged * sizeof(float)) +
         ListBytes(2 * counts.leaves * sizeof(float));
}

}  // namespace platform::audio
