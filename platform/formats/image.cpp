/*
 * Undoes premultiplication pixel by pixel, stepping by stride because rows may be padded.
 */
#include "platform/formats/image.h"

#include <algorithm>
#include <cstring>

namespace formats {

Image FromPremultipliedArgb(const uint8_t* rows, int width, int height, int stride) {
  Image image(width, height);
  for (int y = 0; y < height; ++y, rows += stride) {
    for (int x = 0; x < width; ++x) {
      uint32_t word = 0;
      std::memcpy(&word, rows + x * sizeof word, sizeof word);
      const uint32_t alpha = word >> 24;
      // Keeps the zero pixel and avoids dividing by zero.
      if (alpha == 0) continue;
      // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      const auto straight = [&](int shift) {
        return static_cast<uint8_t>(
            std::min(((word >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255u));
      };
      image.At(x, y) = {straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
    }
  }
  return image;
}

}  // namespace formats
