/*
 * Loads textures by formatted name and draws them as sprites; DrawCentred works out a rectangle
 * from the texture's own size and leaves the drawing to DrawMirroredTL.
 */
#include "game/display/sprites.h"

#include <cstdarg>
#include <cstdio>

#include "engine/gfx/texture_manager.h"

namespace GLMRGame {

TextureHandle LoadTextureNamed(const char* format, ...) {
  char name[128];
  va_list arguments;
  va_start(arguments, format);
  // A name of more than 127 characters is cut there, and still ends in a null.
  std::vsnprintf(name, sizeof name, format, arguments);
  va_end(arguments);
  return TextureManager::LoadTexture(name);
}

void ConvertTexutreWidthToHomo(int width, int height, float* outWidth, float* outHeight) {
  if (outWidth) *outWidth = PixelsToScreenX(static_cast<float>(width));
  if (outHeight) *outHeight = PixelsToScreenY(static_cast<float>(height));
}

void DrawCentred(TextureHandle texture, const qorMath::vector3& centre, float scale, float growth,
                 Mirror mirror) {
  const ScreenSize natural = TextureScreenSize(texture);
  // At scale 1.5 and growth 0.02, a width of 0.2 becomes 0.32, which puts the left edge at 0.34
  // for a centre of 0.5.
  const ScreenSize size{natural.w * scale + growth, natural.h * scale + growth};
  DrawMirroredTL(texture, centre.x - 0.5f * size.w, centre.y - 0.5f * size.h, size, mirror);
}

void DrawMirroredTL(TextureHandle texture, float x, float y, ScreenSize size, Mirror mirror) {
  const float u = mirror.x ? 1.0f : 0.0f;
  const float v = mirror.y ? 1.0f : 0.0f;
  qorGlSetTexture(texture);
  qorGlDrawSpriteTLUV(x, y, 0.0f, size.w, size.h, u, v, 1.0f - u, 1.0f - v);
}

}  // namespace GLMRGame
