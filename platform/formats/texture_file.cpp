/*
 * Turns images into texture files and back. A file is a fixed header followed by one payload,
 * whose size and checksum the header holds. Both writers end in Serialise: WriteTexture with
 * compressed pixel differences, WriteTexelTexture with uncompressed 16-bit texels in tiles.
 * ReadTexture checks the header and checksum but leaves the payload packed; DecodePicture then
 * unpacks it, for pictures only.
 */
#include "platform/formats/texture_file.h"

#include <zlib.h>

#include "platform/formats/compression.h"

namespace formats {
namespace {

// The header is these big-endian words.
enum Field { kMagic, kKind, kWidth, kHeight, kPixelWidth, kPixelHeight, kSize, kCrc, kFieldCount };
constexpr size_t kHeaderSize = kFieldCount * sizeof(uint32_t);
constexpr uint32_t kMagicWord = 0x47544558;  // "GTEX"
constexpr uint32_t kMaxSide = 4096;
constexpr int kTileSide = 4;

uint32_t GetField(const uint8_t* file, Field field) {
  const uint8_t* word = file + field * sizeof(uint32_t);
  // The first byte is widened before its shift, since 0x80 or more moved up 24 places would not
  // fit a signed int.
  return uint32_t{word[0]} << 24 | word[1] << 16 | word[2] << 8 | word[3];
}

uint32_t Checksum(ByteView bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

Bytes Serialise(const TextureFile& texture) {
  // In the order of Field, which GetField relies on to find each word.
  const int64_t header[kFieldCount] = {kMagicWord,
                                       static_cast<uint32_t>(texture.kind),
                                       texture.width,
                                       texture.height,
                                       texture.pixelWidth,
                                       texture.pixelHeight,
                                       std::ssize(texture.payload),
                                       Checksum(texture.payload)};
  Bytes file;
  for (const int64_t word : header) {
    for (const int shift : {24, 16, 8, 0}) file.push_back(static_cast<uint8_t>(word >> shift));
  }
  file.insert(file.end(), texture.payload.begin(), texture.payload.end());
  return file;
}

std::span<uint8_t> BytesOf(Image& image) {
  return {reinterpret_cast<uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel)};
}

// Opaque pixels get five bits a colour; the others four, and three bits of alpha.
uint16_t ToRgb5a3(Pixel p) {
  // The top bit marks the opaque form, which alpha from 224 up takes. Red 255, green 128, blue 0
  // gives 0xFE00 at alpha 255, and 0x4F80 at alpha 128.
  if (p.a >> 5 == 7) return 0x8000 | (p.r >> 3) << 10 | (p.g >> 3) << 5 | p.b >> 3;
  return (p.a >> 5) << 12 | (p.r >> 4) << 8 | (p.g >> 4) << 4 | p.b >> 4;
}

}  // namespace

// Each pixel is stored as its difference from the one before, which makes gradients compress.
Bytes WriteTexture(const Image& image, int width, int height) {
  Image differences = image;
  const std::span<uint8_t> bytes = BytesOf(differences);
  // Runs backwards, so that each byte is taken from a neighbour not yet changed: 10, 13, 13 in one
  // channel becomes 10, 3, 0. Differences wrap at 256, and the first pixel stays whole.
  for (size_t i = bytes.size(); i-- > sizeof(Pixel);) bytes[i] -= bytes[i - sizeof(Pixel)];
  return Serialise(
      {TextureKind::kPicture, width, height, image.width, image.height, Compress(bytes)});
}

Bytes WriteTexelTexture(const Image& image) {
  Bytes texels;
  for (int top = 0; top + kTileSide <= image.height; top += kTileSide) {
    for (int left = 0; left + kTileSide <= image.width; left += kTileSide) {
      for (int i = 0; i < kTileSide * kTileSide; ++i) {
        // Texels go row by row within a tile: i = 6 is column 2 of row 1.
        const uint16_t texel = ToRgb5a3(image.At(left + i % kTileSide, top + i / kTileSide));
        texels.push_back(texel >> 8);
        texels.push_back(texel & 0xFF);
      }
    }
  }
  return Serialise(
      {TextureKind::kTexels, image.width, image.height, image.width, image.height, texels});
}

std::optional<TextureFile> ReadTexture(ByteView file) {
  const auto get = [&](Field field) { return GetField(file.data(), field); };
  // The size comes first, as reading a field checks no bounds.
  if (file.size() < kHeaderSize || get(kMagic) != kMagicWord) return std::nullopt;
  for (const Field side : {kWidth, kHeight, kPixelWidth, kPixelHeight}) {
    if (get(side) == 0 || get(side) > kMaxSide) return std::nullopt;
  }
  // Must pass before the checksum reads the payload. Bytes after the payload are allowed.
  if (get(kSize) > file.size() - kHeaderSize) return std::nullopt;
  const ByteView payload = TexturePayload(file.data());
  if (Checksum(payload) != get(kCrc)) return std::nullopt;

  const auto side = [&](Field field) { return static_cast<int>(get(field)); };
  return TextureFile{TextureKind{get(kKind)}, side(kWidth),       side(kHeight),
                     side(kPixelWidth),       side(kPixelHeight), payload};
}

// Checks nothing, so the header must be known to be good. The view points into `file`, which has
// to outlive it.
ByteView TexturePayload(const uint8_t* file) { return {file + kHeaderSize, GetField(file, kSize)}; }

std::optional<Image> DecodePicture(const TextureFile& file) {
  if (file.kind != TextureKind::kPicture) return std::nullopt;
  Image image(file.pixelWidth, file.pixelHeight);
  const std::span<uint8_t> bytes = BytesOf(image);
  if (!Decompress(file.payload, bytes)) return std::nullopt;
  // Runs forwards, since each sum needs the pixel before it already restored: 10, 3, 0 becomes 10,
  // 13, 13.
  for (size_t i = sizeof(Pixel); i < bytes.size(); ++i) bytes[i] += bytes[i - sizeof(Pixel)];
  return image;
}

}  // namespace formats
