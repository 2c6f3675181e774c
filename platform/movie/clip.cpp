#include "platform/movie/clip.h"

#include <algorithm>

namespace platform::movie {
namespace {

// A whole file's sound may outlast its pictures by this much.
constexpr double kLengthSlackSeconds = 0.25;

// Less than a frame a second can only be damage, and the game would wait for ever on a picture.
bool IsBelievable(AVRational frameRate) {
  return frameRate.den > 0 && frameRate.num >= frameRate.den;
}

}  // namespace

Clip::Clip(std::shared_ptr<const MovieFile> movieFile) : file(std::move(movieFile)) {
  Demuxer demuxer(file);
  const AVStream* video = demuxer.Stream(AVMEDIA_TYPE_VIDEO);
  if (!video) return;
  timeBase = video->time_base;
  for (const AVRational rate : {video->r_frame_rate, video->avg_frame_rate}) {
    if (IsBelievable(rate)) frameRate = rate;
  }

  std::vector<int64_t> keyStamps;
  while (const AVPacket* packet = demuxer.Next(*video)) {
    stamps.push_back(packet->pts);
    if (packet->flags & AV_PKT_FLAG_KEY) keyStamps.push_back(packet->pts);
  }
  // Packets come in the order of decoding, which need not be that of showing.
  std::ranges::sort(stamps);
  std::ranges::sort(keyStamps);
  for (const int64_t stamp : keyStamps) {
    keyFrames.push_back(std::ranges::lower_bound(stamps, stamp) - stamps.begin() + 1);
  }
  cutShort = Frames() / av_q2d(frameRate) + kLengthSlackSeconds < demuxer.StatedSeconds(*video);
}

uint32_t Clip::KeyFrameAtOrBefore(uint32_t frame) const {
  const auto after = std::ranges::upper_bound(keyFrames, frame);
  return after == keyFrames.begin() ? 0 : after[-1];
}

uint32_t Clip::KeyFrameAtOrAfter(uint32_t frame) const {
  const auto found = std::ranges::lower_bound(keyFrames, frame);
  return found == keyFrames.end() ? 0 : *found;
}

}  // namespace platform::movie
