// Makes a video job.
#pragma once

#include <optional>
#include <vector>

#include "tools/disc/cache.h"
#include "tools/disc/job.h"
#include "tools/disc/picture/canvas.h"

namespace disc {

// A video's pictures. Without a length of its own it lasts as long as its soundtrack, and each
// frame is told how loud that is, which is what moves a speaker's lips.
class Footage {
 public:
  Footage(const Job& job, const Cache& cache);

  int frames() const { return m_frames; }
  // Counted from 0. The canvas is used again for the next frame.
  const Canvas& Draw(int frame);

 private:
  const Job& m_job;
  Canvas m_canvas;
  int m_frames = 0;
  std::vector<double> m_loudness;
};

void WriteVideo(const Job& job, const Cache& cache, const fs::path& path);

}  // namespace disc
