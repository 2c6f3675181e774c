// The graphics layer's start, the television's render mode, and the way of a list to the screen.

#include <utility>

#include "engine/gfx/matrices.h"
#include "engine/gfx/qor_gl.h"
#include "platform/display.h"
#include "platform/os.h"

namespace {

constexpr const char* kFileTag = "qgl_wii";

struct TvStandard {
  VITvFormat format;
  int lines;
  bool hasProgressiveScan;
};

constexpr TvStandard kTvStandards[] = {
    {kVINtsc, 480, true},
    {kVIPal, 528, false},
    {kVIMpal, 480, true},
    {kVIEurgb60, 480, true},
};
constexpr int kLineLength = 640;
constexpr int kOverscanLines = 16;

void* (*g_allocate)(const char* file, int line, size_t size) = nullptr;
GXRenderMode g_renderMode;
bool g_firstFrame = true;
uint32_t g_listLength = 0;  // 0 when no list waits to be drawn.

GXRenderMode ChooseRenderMode() {
  const bool wantProgressive = SCGetProgressiveMode() && VIGetDTVStatus();
  for (const TvStandard& tv : kTvStandards) {
    if (tv.format != VIGetTvFormat()) continue;
    const GXRenderMode mode = {kLineLength, tv.lines, tv.lines,
                               wantProgressive && tv.hasProgressiveScan};
    return GXAdjustForOverscan(mode, 0, kOverscanLines);
  }
  OSPanic(kFileTag, __LINE__, "Invalid TV format\n");
}

}  // namespace

// Memory goes with its heap, so the layer never frees any.
void qorGlSetMemoryManager(void* (*allocate)(const char* file, int line, size_t size),
                           void (* /*free*/)(void* block)) {
  g_allocate = allocate;
}

void* qorGlAllocate(size_t size) { return g_allocate(kFileTag, __LINE__, size); }

// The display has its own frame buffers and command queue: the heaps give nothing for them.
void qorGlInit() {
  g_renderMode = ChooseRenderMode();
  VIConfigure(g_renderMode);
  GXSetScissor(0, 0, g_renderMode.fbWidth, g_renderMode.efbHeight);
  GXSetColorUpdate(true);
  GXCopyDisp();
  VIFlush();
  VIWaitForRetrace();
  VIWaitForRetrace();

  qorGlResetMatrices();
  qorGlClearColor(0);
}

void qorGlDisplaySize(int* width, int* height) {
  *width = qorGlDisplayWidth();
  *height = qorGlDisplayHeight();
}

int qorGlDisplayWidth() { return g_renderMode.fbWidth; }
int qorGlDisplayHeight() { return g_renderMode.efbHeight; }
void qorGlDisplayWaitVSync() { VIWaitForRetrace(); }

void qorGlDisplaySwapBuffers() {
  GXCopyDisp();
  if (std::exchange(g_firstFrame, false)) VISetBlack(false);
  VIFlush();
}

void qorGlStart(void* buffer, uint32_t capacity) {
  GXBeginDisplayList(buffer, capacity);
  qorGlSetScissorRegion(0.0f, 1.0f, 0.0f, 1.0f);
}

uint32_t qorGlEnd() { return g_listLength = GXEndDisplayList(); }

void qorGlCallList(void* buffer) {
  if (std::exchange(g_listLength, 0) != 0) GXCallDisplayList(buffer);
}
