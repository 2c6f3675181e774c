/*
 * Turns a picture number into a decoded YUV 4:2:0 picture. Get decodes on from the last request
 * where it can, and otherwise has StartAt open a new demuxer and decoder at a key frame.
 * DecodeUpTo then decodes until the wanted time stamp is reached. m_picture outlives each call, so
 * it answers a repeated request without decoding and stands in when the data runs out.
 */
#include "platform/movie/picture_reader.h"

#include <algorithm>

namespace platform::movie {

VideoFrame PictureReader::Get(uint32_t frame) {
  if (frame < 1 || frame > m_clip->Frames()) return {};
  const uint32_t keyFrame = m_clip->KeyFrameAtOrBefore(frame);
  // A decoder cannot go back, and a key frame further on saves decoding what lies between. After
  // frame 10, frame 12 with its key frame at 1 is decoded onwards; frame 40 with its key frame at
  // 31 starts anew, since 31 > 11.
  if (!m_demuxer || frame < m_frame || keyFrame > m_frame + 1) StartAt(keyFrame);
  m_frame = frame;
  if (m_decoder) DecodeUpTo(m_clip->stamps[frame - 1]);
  return m_picture;
}

void PictureReader::Rest() {
  m_decoder.reset();
  m_demuxer.reset();
  m_picture = {};
}

void PictureReader::StartAt(uint32_t keyFrame) {
  m_demuxer.emplace(m_clip->file);
  m_stream = m_demuxer->Stream(AVMEDIA_TYPE_VIDEO);
  m_decoder = m_stream ? OpenDecoder(*m_stream) : nullptr;
  m_stamp = INT64_MIN;
  m_awaitedKey.reset();
  if (keyFrame > 1) {
    m_awaitedKey = m_clip->stamps[keyFrame - 1];
    m_demuxer->Seek(*m_awaitedKey);
  }
}

void PictureReader::DecodeUpTo(int64_t stamp) {
  const auto nextPacket = [this] {
    const AVPacket* packet = m_demuxer->Next(*m_stream);
    // A seek may land early. If the awaited key frame was dropped as corrupt, this goes on to the
    // next one.
    while (packet && m_awaitedKey &&
           (packet->pts < *m_awaitedKey || !(packet->flags & AV_PKT_FLAG_KEY))) {
      packet = m_demuxer->Next(*m_stream);
    }
    m_awaitedKey.reset();
    return packet;
  };
  while (m_stamp < stamp) {
    Owned<AVFrame> frame = formats::ffmpeg::NewFrame();
    if (!DecodeFrame(*m_decoder, *frame, nextPacket)) return;
    m_stamp = frame->best_effort_timestamp;
    m_picture = Share(std::move(frame));
  }
}

VideoFrame PictureReader::Share(Owned<AVFrame> frame) {
  const int width = frame->width;
  const int height = frame->height;
  if (frame->format != AV_PIX_FMT_YUV420P) {
    // sws_getCachedContext reuses or frees the context it is given, so ownership is let go first.
    m_converter.reset(sws_getCachedContext(
        m_converter.release(), width, height, static_cast<AVPixelFormat>(frame->format), width,
        height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr));
    Owned<AVFrame> converted = formats::ffmpeg::NewFrame();
    converted->format = AV_PIX_FMT_YUV420P;
    converted->width = width;
    converted->height = height;
    if (!m_converter || sws_scale_frame(m_converter.get(), converted.get(), frame.get()) < 0) {
      return {};
    }
    frame = std::move(converted);
  }

  VideoFrame picture;
  picture.width = width;
  picture.height = height;
  std::copy_n(frame->data, picture.planes.size(), picture.planes.begin());
  std::copy_n(frame->linesize, picture.pitches.size(), picture.pitches.begin());
  // The planes point into the frame's buffers, so the picture must keep the frame.
  picture.storage = std::move(frame);
  return picture;
}

}  // namespace platform::movie
