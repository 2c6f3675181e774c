// Records where the main thread's time goes in each frame, as nested, coloured segments.
#pragma once

#include <cstdint>
#include <span>

struct ProfileSegment {
  uint32_t start;
  uint32_t end;
  uint32_t colour;
  int depth;
};

void InitProfiler();
void StartProfilerFrame();
// Closes whatever is still open.
void EndProfilerFrame();
// Segments beyond 20 in a frame or 5 deep are not recorded.
void StartProfilerSegment(uint32_t colour);
void EndProfilerSegment();
std::span<const ProfileSegment> GetProfilerSegments();
// Hook for drawing the segments; the game draws none.
void RenderProfiler(float scale);

class ScopedProfilerSegment {
 public:
  explicit ScopedProfilerSegment(uint32_t colour) { StartProfilerSegment(colour); }
  ScopedProfilerSegment(const ScopedProfilerSegment&) = delete;
  ScopedProfilerSegment& operator=(const ScopedProfilerSegment&) = delete;
  ~ScopedProfilerSegment() { EndProfilerSegment(); }
};
