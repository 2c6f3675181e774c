// The graphics layer's colour, enable bits and blend mode, and the drawing that uses them.

#include <algorithm>
#include <iterator>

#include "engine/gfx/qor_gl.h"
#include "platform/display.h"

namespace {

using enum GXBlendFactor;

// Indexed by the Blend constants, so the rows must keep their order. kWriteMask has the same
// factors as kReplace; what sets it apart is that qorSetBlendmode switches colour writes off for
// it.
constexpr GXBlendMode kBlendModes[] = {
    // source factor, destination factor, subtract
    {kOne, kZero},              // kReplace
    {kSrcAlpha, kInvSrcAlpha},  // kAlpha
    {kOne, kOne},               // kAdditive
    {kOne, kOne, true},         // kSubtractive
    {kOne, kZero},              // kWriteMask
    {kDstAlpha, kInvDstAlpha},  // kThroughMask
    {kDstAlpha, kZero},         // kMaskedOnBlack
};

constexpr uint32_t kInitialEnableBits = 0x4D;

uint32_t g_color = kOpaqueWhite;
uint32_t g_enableBits = kInitialEnableBits;
int g_blendMode = Blend::kReplace;

// Edges beyond the screen are normal during a swipe.
int ScissorEdge(float share, int pixels) {
  // With 640 pixels, 0.5 gives 320, 1.25 gives 640 and -0.25 gives 0.
  return share > 0.0f ? static_cast<int>(std::min(share, 1.0f) * static_cast<float>(pixels)) : 0;
}

}  // namespace

void qorGlColor(uint32_t color) { g_color = color; }
uint32_t qorGlGetColor() { return g_color; }
// For example (1, 0.5, 0, 1) becomes 0xFF7F00FF, as 127.5 loses its fraction.
void qorGlColor4f(float r, float g, float b, float a) { qorGlColor(PackColor(r, g, b, a)); }
void qorGlColor3f(float r, float g, float b) { qorGlColor4f(r, g, b, 1.0f); }
void qorGlColor4fv(const float rgba[4]) { qorGlColor4f(rgba[0], rgba[1], rgba[2], rgba[3]); }

void qorGlEnable(uint32_t bits) { g_enableBits |= bits; }
void qorGlDisable(uint32_t bits) { g_enableBits &= ~bits; }
void qorGlSetEnableBits(uint32_t bits) { g_enableBits = bits; }
uint32_t qorGlGetEnableBits() { return g_enableBits; }

void qorSetBlendmode(int mode) {
  // The mode is kept as it was given, even when unknown, so that a caller who saves it and puts it
  // back gets the same blending again.
  g_blendMode = mode;
  const bool known = mode >= 0 && mode < std::ssize(kBlendModes);
  GXSetBlendMode(kBlendModes[known ? mode : Blend::kAlpha]);
  // This is the same switch that qorGlClear sets, so the later of the two calls decides whether
  // colour is written.
  GXSetColorUpdate(mode != Blend::kWriteMask);
}

int qorGetBlendmode() { return g_blendMode; }

void qorGlClearColor(uint32_t color) { GXSetCopyClear(color); }

// Everything is drawn at one depth, where later always covers earlier, so the display keeps no
// depth buffer and the other bit has nothing to switch.
void qorGlClear(uint32_t bits) { GXSetColorUpdate(bits & kClearColorWrites); }

void qorGlSetScissorRegion(float left, float right, float top, float bottom) {
  const int x = ScissorEdge(left, qorGlDisplayWidth());
  const int y = ScissorEdge(top, qorGlDisplayHeight());
  // The display wants a size, not a far edge: 0.25 to 0.75 of 640 pixels gives x 160 and width 480
  // - 160 = 320. Rounding the edges before subtracting makes regions that share an edge meet
  // without a gap or an overlap.
  GXSetScissor(x, y, ScissorEdge(right, qorGlDisplayWidth()) - x,
               ScissorEdge(bottom, qorGlDisplayHeight()) - y);
}

void qorGlDrawSpriteTLUV(float x, float y, float z, float w, float h, float s0, float t0, float s1,
                         float t1) {
  // Loaded again for each sprite, so that the last qorGlUpdateMatrix counts even if other drawing
  // has loaded a matrix of its own.
  qorGlLoadCurrentMatrix();
  // The first texture coordinates stay with x and y. A negative width puts the second edge to the
  // left of x, and that is what mirrors the picture.
  GXDrawTexturedQuad({x, y, x + w, y + h}, z, {s0, t0, s1, t1}, g_color);
}

void qorGlDrawSpriteTL(float x, float y, float z, float w, float h) {
  qorGlDrawSpriteTLUV(x, y, z, w, h, 0.0f, 0.0f, 1.0f, 1.0f);
}

void qorGlDrawSpriteC(float x, float y, float z, float w, float h) {
  qorGlDrawSpriteCUV(x, y, z, w, h, 0.0f, 0.0f, 1.0f, 1.0f);
}

void qorGlDrawSpriteCUV(float x, float y, float z, float w, float h, float s0, float t0, float s1,
                        float t1) {
  // A centre of 0.5 and a width of 0.2 run from 0.4 to 0.6. A width of -0.2 starts at 0.6 and runs
  // back to 0.4, so the mirrored sprite covers the same place.
  qorGlDrawSpriteTLUV(x - w * 0.5f, y - h * 0.5f, z, w, h, s0, t0, s1, t1);
}

void qorGlDrawRotatableSpriteC(float x, float y, float z, float w, float h) {
  qorGlDrawSpriteC(x, y, z, w, h);
}

void qorGlDrawRotatableSpriteTLUV(float x, float y, float z, float w, float h, float s0, float t0,
                                  float s1, float t1) {
  qorGlDrawSpriteTLUV(x, y, z, w, h, s0, t0, s1, t1);
}

void qorGlDrawQuadTL(float x, float y, float z, float w, float h) {
  qorGlLoadCurrentMatrix();
  GXDrawFlatQuad({x, y, x + w, y + h}, z, g_color);
}
