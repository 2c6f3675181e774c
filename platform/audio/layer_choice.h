// Which of an event's layers sound at a value of its parameter. A project may give an event any
// number of layers, most of them for other values, so a start finds its own without looking at the
// rest: counting them takes two binary searches, and finding them a walk down a tree for each.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/formats/event_project.h"

namespace platform::audio {

class LayerChoice {
 public:
  explicit LayerChoice(std::span<const formats::EventLayer> layers);

  // How many of the layers sound at `value`.
  size_t CountAt(float value) const;
  // Their places among the event's layers, in their order.
  std::vector<uint32_t> FindAt(float value) const;

  // What one made for `layers` holds beyond its own record.
  static uint64_t HeldBytes(std::span<const formats::EventLayer> layers);

 private:
  void Collect(size_t node, size_t first, size_t last, size_t end, float value,
               std::vector<uint32_t>& found) const;

  // Every layer that has samples: a value that is not a number is in every range.
  std::vector<uint32_t> m_withSamples;
  // Those of them whose range holds any value, by where it begins, with where each begins; where
  // they end, in rising order; and a tree over the first list of the latest end under each node.
  std::vector<uint32_t> m_byStart;
  std::vector<float> m_starts;
  std::vector<float> m_ends;
  std::vector<float> m_latestEnd;
  size_t m_leaves = 0;
};

}  // namespace platform::audio
