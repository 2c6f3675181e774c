// Contact sheets of textures and video frames, drawn without building the disc.
#pragma once

#include <vector>

#include "tools/disc/cache.h"
#include "tools/disc/job.h"

namespace disc {

struct PreviewOptions {
  std::vector<double> times;  // Seconds into each video; if none, `frames` spread evenly.
  int frames = 4;
  int cell = 0;  // The width of a picture on the sheet; 0 chooses one.
};

// A single picture is written as it is, with its transparency.
void WritePreview(const std::vector<Job>& jobs, const Cache& cache, const PreviewOptions& options,
                  const fs::path& png);

}  // namespace disc
