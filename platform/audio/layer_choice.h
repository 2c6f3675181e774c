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
  // Their places among the event's layers, in their order. The caller counts them first: there
  // may be any number.
  std::vector<uint32_t> FindAt(float value) const;

  // What one made for `layers` holds beyond its own record.
  static uint64_t HeldBytes(std::span<const formats::EventLayer> layers);

 private:
  void Collect(size_t node, size_t first, size_t last, size_t end, float value,
               std::vector<uint32_t>& found) const;

  // Two blocks. Of places: every layer that has samples, since a value that is not a number is in
  // every range; then those of them whose range holds any value, by where it begins. Of bounds:
  // where each of the latter begins, in that order; where they end, in rising order; and a tree
  // over them in the order of their starts, of the latest end under each node, whose leaves begin
  // at `m_leaves`.
  std::span<const uint32_t> WithSamples() const { return std::span(m_places).first(m_withSamples); }
  std::span<const uint32_t> ByStart() const { return std::span(m_places).subspan(m_withSamples); }
  std::span<const float> Starts() const { return std::span(m_bounds).first(m_ranged); }
  std::span<const float> Ends() const { return std::span(m_bounds).subspan(m_ranged, m_ranged); }
  std::span<const float> LatestEnd() const { return std::span(m_bounds).subspan(2 * m_ranged); }

  std::vector<uint32_t> m_places;
  std::vector<float> m_bounds;
  size_t m_withSamples = 0;
  size_t m_ranged = 0;
  size_t m_leaves = 0;
};

}  // namespace platform::audio
