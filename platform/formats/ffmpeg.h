// FFmpeg's libraries with owning handles, for everything that encodes or decodes.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace formats::ffmpeg {

// Chooses the release function by the pointer's type, so that one deleter serves each kind of
// handle. Most of these functions take the pointer's address in order to null it, which here
// clears just the parameter; sws_freeContext takes the pointer itself.
struct Free {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVCodecParameters* parameters) const { avcodec_parameters_free(&parameters); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

// The handle is empty when FFmpeg cannot allocate.
inline Owned<AVFrame> NewFrame() { return Owned<AVFrame>(av_frame_alloc()); }
inline Owned<AVPacket> NewPacket() { return Owned<AVPacket>(av_packet_alloc()); }

}  // namespace formats::ffmpeg
