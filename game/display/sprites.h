// Loading and drawing the dance display's pictures.
#pragma once

#include <algorithm>

#include "engine/gfx/drawing.h"
#include "engine/math/math.h"

namespace GLMRGame {

[[gnu::format(printf, 1, 2)]] TextureHandle LoadTextureNamed(const char* format, ...);

// From texels to screen units. Either pointer may be null.
void ConvertTexutreWidthToHomo(int width, int height, float* outWidth, float* outHeight);

// Mind the order of the limits.
constexpr float myClamp(float value, float upper, float lower) {
  return std::max(std::min(value, upper), lower);
}

struct Mirror {
  bool x = false;
  bool y = false;
};

// Centred, at the texture's size times `scale`, and then `growth` screen units wider and higher.
void DrawCentred(TextureHandle texture, const qorMath::vector3& centre, float scale = 1.0f,
                 float growth = 0.0f, Mirror mirror = {});
// The rectangle stays where it is; only the picture in it is mirrored.
void DrawMirroredTL(TextureHandle texture, float x, float y, ScreenSize size, Mirror mirror);

inline qorMath::vector3 Lowered(const qorMath::vector3& point, float dy) {
  return {point.x, point.y + dy};
}

// Additive blending takes no notice of alpha, so what is drawn with it fades through its colour.
constexpr uint32_t GlowColor(float strength) {
  return PackColor(strength, strength, strength, strength);
}

}  // namespace GLMRGame
