// The immediate-mode graphics layer: sprites and quads, under the colour, blend mode and matrices
// last set. Under the usual projection the screen runs from 0 to 1 both ways, from the top left.
#pragma once

#include <cstddef>
#include <cstdint>

// 0 is no texture: it measures 0 by 0, and sprites drawn with it show nothing.
using TextureHandle = uint32_t;

// Colours are 0xRRGGBBAA.
inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
inline constexpr uint32_t kOpaqueBlack = 0x000000FF;

namespace Blend {
inline constexpr int kReplace = 0;
inline constexpr int kAlpha = 1;
inline constexpr int kAdditive = 2;  // Takes no notice of alpha.
inline constexpr int kSubtractive = 3;
inline constexpr int kWriteMask = 4;      // Writes alpha only,
inline constexpr int kThroughMask = 5;    // which lets the next drawing through here
inline constexpr int kMaskedOnBlack = 6;  // and here, where the rest turns black.
}  // namespace Blend

// Vertices go through the model, the view, the projection and the outer projection, in turn.
namespace MatrixMode {
inline constexpr int kOuterProjection = 0;
inline constexpr int kProjection = 1;
inline constexpr int kView = 2;
inline constexpr int kModel = 3;
}  // namespace MatrixMode

inline constexpr uint32_t kClearColorWrites = 0x1;
inline constexpr uint32_t kClearDepthWrites = 0x2;

// Set-up

void qorGlSetMemoryManager(void* (*allocate)(const char* file, int line, size_t size),
                           void (*free)(void* block));
// From the memory manager.
void* qorGlAllocate(size_t size);
void qorGlInit();

// Colour and state

// A component from 0 to 1 as a byte, its fraction dropped. Anything else is brought into range.
constexpr uint32_t ColorByte(float unit) {
  return unit >= 1.0f ? 0xFF : unit > 0.0f ? static_cast<uint32_t>(unit * 255.0f) : 0;
}
constexpr uint32_t PackColor(float r, float g, float b, float a) {
  return ColorByte(r) << 24 | ColorByte(g) << 16 | ColorByte(b) << 8 | ColorByte(a);
}
constexpr uint32_t WithAlphaByte(uint32_t color, uint32_t alpha) {
  return (color & 0xFFFFFF00) | (alpha & 0xFF);
}
constexpr uint32_t WithAlpha(uint32_t color, float alpha) {
  return WithAlphaByte(color, ColorByte(alpha));
}

void qorGlColor(uint32_t color);
uint32_t qorGlGetColor();
void qorGlColor4f(float r, float g, float b, float a);
void qorGlColor3f(float r, float g, float b);
void qorGlColor4fv(const float rgba[4]);

// The enable bits are kept for the callers; they change nothing on this console.
void qorGlEnable(uint32_t bits);
void qorGlDisable(uint32_t bits);
void qorGlSetEnableBits(uint32_t bits);
uint32_t qorGlGetEnableBits();

// An unknown mode blends like Blend::kAlpha.
void qorSetBlendmode(int mode);
int qorGetBlendmode();

void qorGlClearColor(uint32_t color);
// Only switches writes on and off. The picture is cleared by each swap.
void qorGlClear(uint32_t bits);

// Matrices. Each operation acts on the current stack, and on drawing after qorGlUpdateMatrix.

void qorGlMatrixMode(int mode);
int qorGlGetMatrixMode();
void qorGlPushMatrix();
// Also updates.
void qorGlPopMatrix();
void qorGlLoadIdentity();
void qorGlTranslate(float x, float y, float z);
void qorGlRotateZ(float radians);
void qorGlScaleXYZ(float x, float y, float z);
void qorGlScaleXY(float x, float y);
void qorGlScale(float scale);
void qorGlOrtho(float left, float right, float bottom, float top, float near, float far);
void qorGlUpdateMatrix();
// For drawing that is done outside this layer.
void qorGlLoadCurrentMatrix();

// Drawing. TL places the top-left corner, C the centre; a negative width or height mirrors.

void qorGlDrawSpriteTLUV(float x, float y, float z, float w, float h, float s0, float t0, float s1,
                         float t1);
void qorGlDrawSpriteTL(float x, float y, float z, float w, float h);
void qorGlDrawSpriteC(float x, float y, float z, float w, float h);
void qorGlDrawSpriteCUV(float x, float y, float z, float w, float h, float s0, float t0, float s1,
                        float t1);
// These two are turned by the model matrix, like any other sprite.
void qorGlDrawRotatableSpriteC(float x, float y, float z, float w, float h);
void qorGlDrawRotatableSpriteTLUV(float x, float y, float z, float w, float h, float s0, float t0,
                                  float s1, float t1);
// Without a texture, in the current colour.
void qorGlDrawQuadTL(float x, float y, float z, float w, float h);
void qorGlSetScissorRegion(float left, float right, float top, float bottom);

// The display

void qorGlDisplaySize(int* width, int* height);
int qorGlDisplayWidth();
int qorGlDisplayHeight();
void qorGlDisplayWaitVSync();
void qorGlDisplaySwapBuffers();
// Hooks that this console has no use for.
inline void qorGlSync() {}
inline void qorGlSetVsyncWakeUpThread(int /*threadId*/) {}

// Display lists

// Also opens the scissor region to the whole screen.
void qorGlStart(void* buffer, uint32_t capacity);
uint32_t qorGlEnd();
// Draws the list that was ended last, once.
void qorGlCallList(void* buffer);

// Textures. Both ways of making one give 0 for a damaged file or a full heap.

// Works on a copy of the file.
TextureHandle qorGlLoadTexture(const void* data, size_t size);
// The file must stay in memory for as long as the texture is used.
TextureHandle qorGlCreateTextureRef(const void* data, size_t size);
void qorGlSetTexture(TextureHandle texture);
int qorGlGetTextureWidth(TextureHandle texture);
int qorGlGetTextureHeight(TextureHandle texture);
// Either pointer may be null.
void qorGlGetTextureSize(int* width, int* height, TextureHandle texture);
// The texture's file, as TPLGet takes it.
const void* qorGlGetTextureData(TextureHandle texture);
