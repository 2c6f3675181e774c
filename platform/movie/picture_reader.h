// A movie's pictures by number, in any order. Taking them one after another costs one decode each;
// any other is reached from the key frame before it.
#pragma once

#include <optional>

#include "platform/display/video_texture.h"
#include "platform/movie/clip.h"

namespace platform::movie {

class PictureReader {
 public:
  explicit PictureReader(std::shared_ptr<const Clip> clip) : m_clip(std::move(clip)) {}

  // Where the file is damaged, the nearest picture that can be had; of width 0 when none can.
  VideoFrame Get(uint32_t frame);
  // Gives up the decoder and its memory until the next Get.
  void Rest();

 private:
  void StartAt(uint32_t keyFrame);
  void DecodeUpTo(int64_t stamp);
  VideoFrame Share(Owned<AVFrame> frame);

  std::shared_ptr<const Clip> m_clip;
  std::optional<Demuxer> m_demuxer;
  const AVStream* m_stream = nullptr;
  Owned<AVCodecContext> m_decoder;
  Owned<SwsContext> m_converter;
  // Until the key frame with this stamp has come, packets are passed over.
  std::optional<int64_t> m_awaitedKey;

  uint32_t m_frame = 0;  // The one asked for last.
  int64_t m_stamp = 0;   // Of m_picture.
  VideoFrame m_picture;
};

}  // namespace platform::movie
