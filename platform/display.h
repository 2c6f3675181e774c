// The console's video interface and graphics processor, as far as the game uses them: flat
// rectangles, recorded into display lists and drawn in the order of recording.
#pragma once

#include <cstdint>
#include <span>

#include "platform/matrix.h"

// The video interface

enum VITvFormat : int { kVINtsc = 0, kVIPal = 1, kVIMpal = 2, kVIEurgb60 = 5 };

struct GXRenderMode {
  int fbWidth;
  int efbHeight;  // Of the drawing buffer.
  int xfbHeight;  // Of the external frame buffers.
  bool progressive;
};

// A PC passes for a 60 Hz set with a cable that carries progressive scan.
inline VITvFormat VIGetTvFormat() { return kVINtsc; }
inline bool VIGetDTVStatus() { return true; }
inline bool SCGetProgressiveMode() { return true; }

// Leaves out a border of that many pixels on each side.
GXRenderMode GXAdjustForOverscan(GXRenderMode mode, int horizontal, int vertical);
void VIConfigure(const GXRenderMode& mode);
// The picture is black at first. A change takes effect at VIFlush.
void VISetBlack(bool black);
void VIFlush();

// Textures

struct GXTexObj {
  uint32_t id = 0;  // 0, or one whose heap has gone, makes sprites draw nothing.
  int width = 0;    // In display units.
  int height = 0;
};

// False for a damaged file. The texture lasts as long as the heap that holds `texture`, and the
// file must stay where it is until then.
bool TPLGetGXTexObjFromPalette(std::span<const uint8_t> file, GXTexObj* texture);
// The raw texels of a save banner or icon; empty for null.
std::span<const uint8_t> TPLGet(const void* file);

// Drawing state. It carries over from one list to the next.

enum class GXBlendFactor : uint8_t {
  kZero,
  kOne,
  kSrcAlpha,
  kInvSrcAlpha,
  kDstAlpha,
  kInvDstAlpha
};

struct GXBlendMode {
  GXBlendFactor source = GXBlendFactor::kOne;
  GXBlendFactor destination = GXBlendFactor::kZero;
  bool subtract = false;  // Takes the source from the destination.

  bool operator==(const GXBlendMode&) const = default;
};

inline constexpr GXBlendMode kGXAlphaBlend = {GXBlendFactor::kSrcAlpha,
                                              GXBlendFactor::kInvSrcAlpha};

void GXSetBlendMode(GXBlendMode mode);
// While off, drawing changes only the alpha of the picture.
void GXSetColorUpdate(bool on);
// In display units. The rectangle may reach past the screen.
void GXSetScissor(int left, int top, int width, int height);
void GXSetProjection(const Mtx& projection);
void GXLoadPosMtxImm(const Mtx& position);
void GXLoadTexObj(const GXTexObj& texture);

// Drawing. Colours are 0xRRGGBBAA. Outside a display list nothing is drawn.

struct GXRect {
  float left;
  float top;
  float right;
  float bottom;

  bool operator==(const GXRect&) const = default;
};

void GXDrawFlatQuad(const GXRect& place, float z, uint32_t color);
// The part `texels` (0 to 1) of the loaded texture, multiplied by the colour.
void GXDrawTexturedQuad(const GXRect& place, float z, const GXRect& texels, uint32_t color);

// Display lists

void GXBeginDisplayList(void* list, uint32_t capacity);
// The list's length. It is the capacity when there was no room for everything.
uint32_t GXEndDisplayList();
// Makes the list the picture on the screen. It is drawn while the game goes on.
void GXCallDisplayList(const void* list);

void GXSetCopyClear(uint32_t color);
// Ends a frame: the next list starts from the clear colour.
void GXCopyDisp();
