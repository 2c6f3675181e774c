/*
 * Keeps one frame's timed segments in a fixed list, with a stack of pointers to those still open.
 * StartProfilerFrame empties both, a recorded start appends and pushes, its end pops and stamps
 * the time, and the list stays readable until the next frame starts.
 */
#include "engine/time/profiler.h"

#include "engine/time/thread.h"
#include "engine/time/timer.h"

namespace {

constexpr int kMaxSegments = 20;
constexpr int kMaxDepth = 5;
constexpr uint32_t kSegmentAlpha = 0x80;

ProfileSegment g_list[kMaxSegments];
int g_index = 0;
ProfileSegment* g_stack[kMaxDepth];
int g_stackp = 0;
// Open segments that found no room; their ends must not close the ones that did.
int g_unrecorded = 0;
uint32_t g_frameStart = 0;

bool OnMainThread() { return glmrGetCurrentThreadId() == glmrGetMainThreadId(); }

}  // namespace

void InitProfiler() { InitTimer(); }

void StartProfilerFrame() {
  g_index = 0;
  g_stackp = 0;
  g_unrecorded = 0;
  g_frameStart = GetCurrentTime();
}

void EndProfilerFrame() {
  while (g_stackp > 0) EndProfilerSegment();
}

void StartProfilerSegment(uint32_t colour) {
  if (!OnMainThread()) return;
  if (g_index == kMaxSegments || g_stackp == kMaxDepth) {
    ++g_unrecorded;
    return;
  }
  const uint32_t now = GetCurrentTime();
  ProfileSegment& segment = g_list[g_index++];
  // Until it is closed a segment has zero length. The colour's alpha byte is replaced, so
  // 0xff0000ff becomes 0xff000080.
  segment = {now, now, (colour & ~0xFFu) | kSegmentAlpha, g_stackp};
  g_stack[g_stackp++] = &segment;
}

void EndProfilerSegment() {
  if (!OnMainThread()) return;
  // Segments nest, so the unrecorded ones are the innermost and end first.
  if (g_unrecorded > 0) {
    --g_unrecorded;
  } else if (g_stackp > 0) {
    g_stack[--g_stackp]->end = GetCurrentTime();
  }
}

std::span<const ProfileSegment> GetProfilerSegments() { return {g_list, g_list + g_index}; }

void RenderProfiler(float /*scale*/) {}
