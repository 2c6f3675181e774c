/*
 * Writes textures and reads them back, checking that the pixels and the size on screen survive,
 * that damaged files are refused, and how texels are laid out in tiles.
 */
#include "platform/formats/texture_file.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

Image Noise(int width, int height) {
  Image image(width, height);
  uint8_t next = 1;
  // Wraps at 256: the first pixel is 48, 251, 82, 229.
  const auto byte = [&next] { return next = next * 37 + 11; };
  for (Pixel& pixel : image.pixels) pixel = {byte(), byte(), byte(), byte()};
  return image;
}

TEST(TextureFile, KeepsEveryPixelAndTheSizeOnScreen) {
  const Image image = Noise(10, 6);
  const Bytes file = WriteTexture(image, 5, 3);
  const TextureFile texture = ReadTexture(file).value();
  EXPECT_EQ(std::pair(texture.width, texture.height), std::pair(5, 3));
  EXPECT_EQ(DecodePicture(texture), image);
}

TEST(TextureFile, IsRefusedWhenCutShortOrChanged) {
  Bytes file = WriteTexture(Noise(4, 4), 2, 2);
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(ReadTexture(ByteView(file).first(size))) << size;
  }
  // The length is right again here, so only the changed bit can give the file away.
  file.back() ^= 1;
  EXPECT_FALSE(ReadTexture(file));
}

TEST(TextureFile, StoresBannerTexelsInTiles) {
  Image image(8, 4);
  image.At(0, 1) = {255, 0, 0, 255};
  image.At(4, 0) = {0, 255, 0, 128};
  // Two bytes a texel, high byte first, in tiles of 4 by 4. Texel (0, 1) is the fifth of the first
  // tile, at byte 8, and (4, 0) opens the second, at byte 32.
  Bytes expected(8 * 4 * 2);
  expected[2 * 4] = 0xFC;
  expected[2 * 16] = 0x40;
  expected[2 * 16 + 1] = 0xF0;

  const Bytes file = WriteTexelTexture(image);
  const ByteView texels = ReadTexture(file).value().payload;
  EXPECT_EQ(Bytes(texels.begin(), texels.end()), expected);
}

}  // namespace
}  // namespace formats
