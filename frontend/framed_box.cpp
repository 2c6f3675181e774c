/*
 * Draws a stretchable frame as up to three rows, each made of two fixed-size ends and a middle
 * that takes up the remaining width. The look comes from the shared textures, so g_FE must exist.
 */
#include <cmath>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

constexpr float kCornerWidth = 0.05f;
constexpr float kCornerHeight = 0.0714f;

float SnapToPixel(float value, int pixels) {
  const auto scale = static_cast<float>(pixels);
  // Rounds down to a whole pixel: on 640 pixels, 0.3333 is 213.3 and becomes 213 / 640.
  return std::floor(value * scale) / scale;
}

// One row of the box, centred on `y`. Its right end is the left one mirrored.
void DrawRow(TextureHandle end, TextureHandle middle, float x, float y, float w, float h) {
  qorGlSetTexture(end);
  qorGlDrawSpriteC(x + kCornerWidth / 2, y, 0.0f, kCornerWidth, h);
  qorGlSetTexture(middle);
  qorGlDrawSpriteC(x + w / 2, y, 0.0f, w - 2 * kCornerWidth, h);
  qorGlSetTexture(end);
  qorGlDrawSpriteCUV(x + w - kCornerWidth / 2, y, 0.0f, kCornerWidth, h, 1.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace

void RenderBox(float x, float y, float w, float h, bool selected) {
  QOR_ASSERT_TEXT(w > 2 * kCornerWidth && !(h < 2 * kCornerHeight), "w>0.1f && !(h<0.1428f)");
  const TextureSet& textures = g_FE->m_textures;
  const TextureSet::BoxParts& parts = selected ? textures.m_selectedBox : textures.m_plainBox;

  // Done before any row is placed, so that all rows are worked out from the same snapped edges.
  x = SnapToPixel(x, qorGlDisplayWidth());
  w = SnapToPixel(w, qorGlDisplayWidth());
  y = SnapToPixel(y, qorGlDisplayHeight());
  h = SnapToPixel(h, qorGlDisplayHeight());

  DrawRow(parts.topLeft, parts.top, x, y + kCornerHeight / 2, w, kCornerHeight);
  // At just two corner heights, 0.1428, the top and bottom rows meet and no middle row is needed.
  if (h > 2 * kCornerHeight) {
    DrawRow(parts.left, parts.centre, x, y + h / 2, w, h - 2 * kCornerHeight);
  }
  DrawRow(parts.bottomLeft, parts.bottom, x, y + h - kCornerHeight / 2, w, kCornerHeight);
}

}  // namespace Frontend
