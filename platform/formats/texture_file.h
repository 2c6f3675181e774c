// Our texture files (.tpl). Each says how large the game should take it to be, and holds either a
// compressed picture of any finer resolution or the raw texels that the save banner is made of.
#pragma once

#include <optional>

#include "platform/formats/bytes.h"
#include "platform/formats/image.h"

namespace formats {

enum class TextureKind : uint32_t { kPicture = 0, kTexels = 1 };

struct TextureFile {
  TextureKind kind;
  int width;  // In display units: what the game takes for the texture's size.
  int height;
  int pixelWidth;  // Of the stored picture.
  int pixelHeight;
  ByteView payload;  // Points into the file.
};

// `image` is usually twice `width` by twice `height`.
Bytes WriteTexture(const Image& image, int width, int height);
// For the save banner and icons, which are never drawn: two bytes a pixel (RGB5A3, big-endian, in
// tiles of 4 x 4), not compressed. The image's sides must be multiples of 4.
Bytes WriteTexelTexture(const Image& image);

// Nothing for a file that is cut short, damaged or of another format.
std::optional<TextureFile> ReadTexture(ByteView file);
// The payload of a file that ReadTexture has accepted, for a caller that has only its address.
ByteView TexturePayload(const uint8_t* file);
// Nothing unless the file holds a picture.
std::optional<Image> DecodePicture(const TextureFile& file);

}  // namespace formats
