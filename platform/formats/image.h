// A picture in memory, as the disc builder draws it and the display shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

// Straight alpha: the colour is not multiplied by it.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Image {
  Image() = default;
  Image(int w, int h, Pixel fill = {})
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // Row by row, from the top.
};

// From rows of native-endian, premultiplied 0xAARRGGBB words, which is what Cairo draws into.
Image FromPremultipliedArgb(const uint8_t* rows, int width, int height, int stride);

}  // namespace formats
