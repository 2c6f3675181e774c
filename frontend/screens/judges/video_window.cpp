/*
 * Shows a clip through a mask with rounded corners and lays the frame over its edge. The mask is
 * written to the alpha first, the contents are blended through it, and the frame comes last so
 * that it covers the seam.
 */
#include "frontend/screens/judges/video_window.h"

#include "engine/gfx/drawing.h"

namespace Frontend {
namespace {

constexpr uint32_t kAlphaTestBit = 64;
// How far the frame reaches beyond the window, in pixels.
constexpr float kOverhangX = 5;
constexpr float kOverhangY = 4;

void RenderCorners(const TextureSet::Corners& corners, const Rect& rect) {
  const auto draw = [&](TextureHandle corner, bool right, bool bottom) {
    const ScreenSize size = TextureScreenSize(corner);
    // A corner 0.05 wide on a window at x = 0.1 and 0.8 wide goes to 0.1 + 0.8 - 0.05 = 0.85 on
    // the right.
    DrawTextureTL(corner, right ? rect.x + rect.w - size.w : rect.x,
                  bottom ? rect.y + rect.h - size.h : rect.y);
  };
  draw(corners.topLeft, false, false);
  draw(corners.topRight, true, false);
  draw(corners.bottomRight, true, true);
  draw(corners.bottomLeft, false, true);
}

// Makes the picture's alpha solid in the window, less its corners.
void RenderFrameMask(const TextureSet& textures, const Rect& window) {
  // With the alpha test on, transparent texels could be dropped instead of written, and the
  // corners would not be cut out.
  qorGlDisable(kAlphaTestBit);
  qorSetBlendmode(Blend::kWriteMask);
  qorGlDrawQuadTL(window.x, window.y, 0, window.w, window.h);
  // After the quad, whose solid alpha these overwrite.
  RenderCorners(textures.m_cornerMasks, window);
  qorGlEnable(kAlphaTestBit);
}

void RenderFrame(const TextureSet& textures, const Rect& window) {
  const float outX = PixelsToScreenX(kOverhangX);
  const float outY = PixelsToScreenY(kOverhangY);
  const Rect frame = {window.x - outX, window.y - outY, window.w + 2 * outX, window.h + 2 * outY};
  const TextureSet::Corners& corners = textures.m_frameCorners;
  RenderCorners(corners, frame);

  // Both horizontal edges are fitted between the top corners' widths, and both vertical ones
  // between the heights of the top left and bottom right corners. The four corner textures
  // therefore need matching sizes, or gaps and overlaps appear.
  const ScreenSize first = TextureScreenSize(corners.topLeft);
  const auto across = [&](TextureHandle edge, bool bottom) {
    const float height = TextureScreenSize(edge).h;
    qorGlSetTexture(edge);
    qorGlDrawSpriteTL(frame.x + first.w, bottom ? frame.y + frame.h - height : frame.y, 0,
                      frame.w - first.w - TextureScreenSize(corners.topRight).w, height);
  };
  const auto down = [&](TextureHandle edge, bool right) {
    const float width = TextureScreenSize(edge).w;
    qorGlSetTexture(edge);
    qorGlDrawSpriteTL(right ? frame.x + frame.w - width : frame.x, frame.y + first.h, 0, width,
                      frame.h - first.h - TextureScreenSize(corners.bottomRight).h);
  };
  across(textures.m_frameEdges.top, false);
  across(textures.m_frameEdges.bottom, true);
  down(textures.m_frameEdges.left, false);
  down(textures.m_frameEdges.right, true);
}

}  // namespace

void RenderVideoWindow(const TextureSet& textures, const Rect& window,
                       void (*renderContents)(float x, float y, float w, float h)) {
  RenderFrameMask(textures, window);
  qorSetBlendmode(Blend::kThroughMask);
  // The contents must keep the blend mode set above, or they would spill over the rounded corners.
  renderContents(window.x, window.y, window.w, window.h);
  qorSetBlendmode(Blend::kAlpha);
  RenderFrame(textures, window);
}

}  // namespace Frontend
