// A start finds the layers that sound at its value without looking at the others, and finds the
// same ones as asking each layer whether the value is in its range.

#include "platform/audio/layer_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using platform::audio::LayerChoice;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A layer sounds unless it has no samples, or the value is below its start or above its end.
std::vector<uint32_t> Sounding(const std::vector<formats::EventLayer>& layers, float value) {
  std::vector<uint32_t> found;
  for (uint32_t place = 0; place < layers.size(); ++place) {
    const formats::EventLayer& layer = layers[place];
    if (!layer.samples.empty() && !(value < layer.from) && !(value > layer.to)) {
      found.push_back(place);
    }
  }
  return found;
}

formats::EventLayer Ranged(float from, float to, bool hasSamples = true) {
  return {.samples = hasSamples ? std::vector<uint32_t>{0} : std::vector<uint32_t>{},
          .from = from,
          .to = to};
}

void ExpectSameChoice(const std::vector<formats::EventLayer>& layers, float value) {
  const LayerChoice choice(layers);
  const std::vector<uint32_t> expected = Sounding(layers, value);
  EXPECT_EQ(choice.CountAt(value), expected.size()) << "at " << value;
  EXPECT_EQ(choice.FindAt(value), expected) << "at " << value;
}

TEST(LayerChoiceTest, FindsTheLayersWhoseRangesHoldTheValueInTheirOrder) {
  const std::vector<formats::EventLayer> layers = {
      Ranged(0, 0.17f),
      Ranged(0.171f, 0.38f),
      Ranged(0.2f, 0.3f),                  // one inside another
      Ranged(0.3f, 0.3f),                  // a single value
      Ranged(0.6f, 0.4f),                  // holds no value
      Ranged(0, 1, /*hasSamples=*/false),  // plays nothing
      Ranged(kNaN, 0.5f),
      Ranged(0.5f, kNaN),
      Ranged(kNaN, kNaN),  // bounds that bound nothing
      Ranged(-kInfinity, 0),
      Ranged(1, kInfinity),
      Ranged(0, 1),
  };
  for (const float value : {-1.0f, 0.0f, 0.1f, 0.17f, 0.1705f, 0.2f, 0.3f, 0.35f, 0.5f, 0.55f, 1.0f,
                            2.0f, kInfinity, -kInfinity, kNaN}) {
    ExpectSameChoice(layers, value);
  }
  ExpectSameChoice({}, 0.5f);
}

TEST(LayerChoiceTest, AgreesWithEveryLayerAskedInTurnOverRandomRanges) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-0.1f, 1.1f);
  for (const size_t count : {1, 2, 3, 5, 64, 1000}) {
    std::vector<formats::EventLayer> layers;
    for (size_t layer = 0; layer < count; ++layer) {
      // Some share their bounds, so that equal starts and ends are met.
      const float from = random() % 4 == 0 ? 0.5f : place(random);
      const float to = random() % 4 == 0 ? 0.5f : from + std::abs(place(random)) / 8;
      layers.push_back(Ranged(from, random() % 16 == 0 ? from - 0.1f : to, random() % 8 != 0));
    }
    for (int value = 0; value < 200; ++value) ExpectSameChoice(layers, place(random));
    ExpectSameChoice(layers, 0.5f);
  }
}

}  // namespace
