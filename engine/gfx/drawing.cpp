/*
 * Draws sprites and fills in coordinates that run from 0 to 1 across the screen, converting
 * texture sizes from pixels, and pairs each matrix push with its pop.
 */
#include "engine/gfx/drawing.h"

ScopedMatrix::ScopedMatrix(int mode) : m_mode(mode) {
  qorGlMatrixMode(m_mode);
  qorGlPushMatrix();
}

ScopedMatrix::~ScopedMatrix() {
  // The code inside the scope may have changed the mode, so it is set again to pop the same stack
  // that was pushed. The saved mode goes back last.
  qorGlMatrixMode(m_mode);
  qorGlPopMatrix();
  qorGlMatrixMode(m_savedMode);
}

ScreenSize TextureScreenSize(TextureHandle texture) {
  return {PixelsToScreenX(static_cast<float>(qorGlGetTextureWidth(texture))),
          PixelsToScreenY(static_cast<float>(qorGlGetTextureHeight(texture)))};
}

void DrawTextureTL(TextureHandle texture, float x, float y) {
  const ScreenSize size = TextureScreenSize(texture);
  qorGlSetTexture(texture);
  qorGlDrawSpriteTL(x, y, 0.0f, size.w, size.h);
}

void DrawTextureC(TextureHandle texture, float x, float y, float scale) {
  const ScreenSize size = TextureScreenSize(texture);
  qorGlSetTexture(texture);
  qorGlDrawSpriteC(x, y, 0.0f, size.w * scale, size.h * scale);
}

void DrawTextureFullScreen(TextureHandle texture) {
  qorGlSetTexture(texture);
  qorGlDrawSpriteTL(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}

void FillScreen(uint32_t color) {
  // The object needs a name: a temporary would be gone before the quad is drawn.
  const ScopedColor fill(color);
  qorGlDrawQuadTL(0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}
