// The idioms of drawing: state that is put back at the end of a scope, and textures drawn at one
// texel to the pixel.
#pragma once

#include "engine/gfx/qor_gl.h"

// Brings back the drawing colour at the end of the scope.
class ScopedColor {
 public:
  ScopedColor() = default;
  explicit ScopedColor(uint32_t color) { qorGlColor(color); }
  ScopedColor(const ScopedColor&) = delete;
  ScopedColor& operator=(const ScopedColor&) = delete;
  ~ScopedColor() { qorGlColor(m_saved); }

 private:
  uint32_t m_saved = qorGlGetColor();
};

// Brings back the blend mode at the end of the scope.
class ScopedBlendMode {
 public:
  ScopedBlendMode() = default;
  explicit ScopedBlendMode(int mode) { qorSetBlendmode(mode); }
  ScopedBlendMode(const ScopedBlendMode&) = delete;
  ScopedBlendMode& operator=(const ScopedBlendMode&) = delete;
  ~ScopedBlendMode() { qorSetBlendmode(m_saved); }

 private:
  int m_saved = qorGetBlendmode();
};

// Selects a stack and pushes it; at the end of the scope pops it and selects the earlier one.
// Changes made in between still need qorGlUpdateMatrix.
class ScopedMatrix {
 public:
  explicit ScopedMatrix(int mode = qorGlGetMatrixMode());
  ScopedMatrix(const ScopedMatrix&) = delete;
  ScopedMatrix& operator=(const ScopedMatrix&) = delete;
  ~ScopedMatrix();

 private:
  int m_mode;
  int m_savedMode = qorGlGetMatrixMode();
};

// From pixels of the display to screen units.
inline float PixelsToScreenX(float x) { return x / static_cast<float>(qorGlDisplayWidth()); }
inline float PixelsToScreenY(float y) { return y / static_cast<float>(qorGlDisplayHeight()); }

struct ScreenSize {
  float w;
  float h;
};

// In screen units, at one texel to the pixel.
ScreenSize TextureScreenSize(TextureHandle texture);

// Each binds the texture and draws it in the current colour.
void DrawTextureTL(TextureHandle texture, float x, float y);
void DrawTextureC(TextureHandle texture, float x, float y, float scale = 1.0f);
void DrawTextureFullScreen(TextureHandle texture);

// A flat quad over everything. The drawing colour stays as it was.
void FillScreen(uint32_t color);
