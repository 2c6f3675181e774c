/*
 * Records each frame into one of two display lists and changes lists whenever a frame is shown.
 * InitDisplayLists has to run first, since it allocates both.
 */
#include "engine/app/frame.h"

#include "engine/debug/assert.h"
#include "engine/gfx/qor_gl.h"
#include "engine/memory/heaps.h"
#include "engine/time/profiler.h"
#include "engine/time/thread.h"
#include "media/video/dance_video.h"

namespace {

constexpr int kNoThread = -1;

void* g_lists[2];
int g_frame = 0;
bool g_bIsRendering = false;

}  // namespace

void InitDisplayLists() {
  for (void*& list : g_lists)
    list = qorMem::Allocate(__FILE_NAME__, __LINE__, GetDisplayListSize());
  g_frame = 0;
}

void* GetDisplayList() { return g_lists[g_frame]; }
void SwapDisplayList() { g_frame = 1 - g_frame; }
void CacheFlushDisplayList() {}

void ShowRecordedFrame() {
  // The swap comes before the new list is handed over, so it shows what the earlier list drew. The
  // list recorded now is seen at the next swap.
  qorGlDisplaySwapBuffers();
  qorGlCallList(GetDisplayList());
  SwapDisplayList();
}

void StartRender() {
  g_bIsRendering = true;
  qorGlClear(kClearColorWrites | kClearDepthWrites);
  qorGlStart(GetDisplayList(), GetDisplayListSize());
}

void EndRender() {
  EndProfilerFrame();
  RenderProfiler(1.0f);
  const uint32_t bytes = qorGlEnd();
  // The comparison is strict: a list that fills all 524,288 bytes is reported too.
  QOR_ASSERT(bytes < GetDisplayListSize());
  CacheFlushDisplayList();
  g_bIsRendering = false;

  qorGlSetVsyncWakeUpThread(glmrGetMainThreadId());
  // The main thread is registered for the wake-up only around this wait, and only a result of 0
  // from the video player leads to the wait here.
  if (DanceVideo::WakeUpDecodeThread() == 0) qorGlDisplayWaitVSync();
  qorGlSetVsyncWakeUpThread(kNoThread);

  ShowRecordedFrame();
  StartProfilerFrame();
}

void glmrStartRender() { StartRender(); }

void glmrStopRender() {
  // Does nothing between frames, so a caller need not know whether one is open.
  if (g_bIsRendering) EndRender();
}

bool glmrIsRendering() { return g_bIsRendering; }

void SetOrtho() {
  const int mode = qorGlGetMatrixMode();
  qorGlMatrixMode(MatrixMode::kProjection);
  qorGlOrtho(0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1.0f);
  qorGlMatrixMode(mode);
}
