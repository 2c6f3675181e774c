// A movie's sound from some point on, in the mixer's format. Where the file has none, or no more,
// it reads as silence, so that every movie can take its time from its soundtrack.
#pragma once

#include <vector>

#include "platform/movie/clip.h"

namespace platform::movie {

class SoundReader {
 public:
  // `start` is in the mixer's frames from the movie's first picture.
  SoundReader(const Clip& clip, int64_t start);

  void Read(std::span<float> values);

 private:
  bool DecodeMore();
  bool StartResampler();

  Demuxer m_demuxer;
  const AVStream* m_stream;
  Owned<AVCodecContext> m_decoder;  // Null once there is nothing more to decode.
  Owned<SwrContext> m_resampler;
  Owned<AVFrame> m_frame = formats::ffmpeg::NewFrame();

  int64_t m_start = 0;    // On the file's own time line.
  int64_t m_surplus = 0;  // Values that lie before the start and are yet to be dropped.
  std::vector<float> m_ready;
};

}  // namespace platform::movie
