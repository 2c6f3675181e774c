// A finished display list, as it travels from the console to whoever draws it. It owns all that
// it needs, so the game may pop heaps and close movies while it is being drawn.
#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "platform/display.h"
#include "platform/display/video_texture.h"
#include "platform/formats/bytes.h"

namespace platform {

using FrameDecoder = std::function<VideoFrame()>;

// A texture file, still compressed, or one frame of a movie.
struct TextureSource {
  std::variant<formats::Bytes, FrameDecoder> content;
};
using SharedTexture = std::shared_ptr<const TextureSource>;

// From 0 to 1 across and down the screen.
struct ScreenPoint {
  float x;
  float y;

  bool operator==(const ScreenPoint&) const = default;
};

struct DrawState {
  GXBlendMode blend;
  bool colorUpdate = true;
  GXRect scissor = {0, 0, 1, 1};

  bool operator==(const DrawState&) const = default;
};

struct Quad {
  std::array<ScreenPoint, 4> corners;  // Top left, top right, bottom right, bottom left.
  GXRect texels;
  uint32_t color;
  SharedTexture texture;  // Null for a flat quad.
  DrawState state;

  bool operator==(const Quad&) const = default;
};

struct Frame {
  uint32_t clearColor = 0;
  std::vector<Quad> quads;

  bool operator==(const Frame&) const = default;
};

// Adds a quad to the open display list, under the drawing state that is set.
void RecordQuad(const GXRect& place, float z, const GXRect& texels, uint32_t color,
                SharedTexture texture);

}  // namespace platform
