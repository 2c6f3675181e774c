// What a movie file really holds, found by reading through it once. Its header is not believed, so
// a file that was cut short simply has fewer frames. Frames are counted from 1.
#pragma once

#include <vector>

#include "platform/movie/demuxer.h"

namespace platform::movie {

struct Clip {
  explicit Clip(std::shared_ptr<const MovieFile> movieFile);

  uint32_t Frames() const { return static_cast<uint32_t>(stamps.size()); }
  // Both give 0 when there is none.
  uint32_t KeyFrameAtOrBefore(uint32_t frame) const;
  uint32_t KeyFrameAtOrAfter(uint32_t frame) const;

  std::shared_ptr<const MovieFile> file;
  AVRational frameRate{30, 1};
  AVRational timeBase{1, 1};
  std::vector<int64_t> stamps;  // When each frame is shown, in the time base.
  std::vector<uint32_t> keyFrames;
  bool cutShort = false;  // The header promises more.
};

}  // namespace platform::movie
