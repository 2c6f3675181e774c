#include "platform/display/filtering.h"

#include <algorithm>

namespace platform {
namespace {

using formats::Image;
using formats::Pixel;

// The mean of a square of pixels, as far as it lies inside the image.
Pixel Average(const Image& image, int left, int top, int side) {
  int r = 0, g = 0, b = 0, alpha = 0, count = 0;
  for (int y = std::max(top, 0); y < std::min(top + side, image.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + side, image.width); ++x, ++count) {
      const Pixel& pixel = image.At(x, y);
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      alpha += pixel.a;
    }
  }
  if (alpha == 0) return {};
  const auto mean = [](int sum, int weight) {
    return static_cast<uint8_t>((sum + weight / 2) / weight);
  };
  return {mean(r, alpha), mean(g, alpha), mean(b, alpha), mean(alpha, count)};
}

}  // namespace

Image Halve(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) half.At(x, y) = Average(image, 2 * x, 2 * y, 2);
  }
  return half;
}

// Working in place is safe: the pixels that change have no weight in any average.
void SpreadEdgeColours(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Pixel& pixel = image.At(x, y);
      if (pixel.a != 0) continue;
      pixel = Average(image, x - 1, y - 1, 3);
      pixel.a = 0;
    }
  }
}

}  // namespace platform
