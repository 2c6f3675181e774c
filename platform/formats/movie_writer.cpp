/*
 * Encodes pictures to a silent movie, and later copies such a movie while encoding sound beside
 * it. Both paths go through Output, which owns the file being written and needs a fixed order: add
 * the streams, Begin, write packets, drain each encoder with a null frame, End. Times are counted
 * in each encoder's own time base, frames for pictures and samples for sound, and Output::Write
 * converts them to the stream's. FFmpeg's error codes become exceptions in Check, and the owning
 * handles release what was opened.
 */
#include "platform/formats/movie_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/formats/ffmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace formats {
namespace {

namespace fs = std::filesystem;
using ffmpeg::Owned;

// The pictures' time base: one tick is one frame, so a picture's pts is simply its number.
constexpr AVRational kFrameTime = {1, kMovieFrameRate};

struct CloseFile {
  void operator()(AVFormatContext* file) const {
    // iformat is set just for files opened for reading. avformat_close_input closes and frees
    // those whole, while an output needs its I/O closed before its context is freed.
    if (file->iformat) return avformat_close_input(&file);
    avio_closep(&file->pb);
    avformat_free_context(file);
  }
};
using File = std::unique_ptr<AVFormatContext, CloseFile>;

void Check(int result, const char* action) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(std::string("cannot ") + action + ": " + reason);
}

Owned<AVCodecContext> NewEncoder(const char* name) {
  // Can lower FFmpeg's log level but not raise it, and does so for the whole process.
  av_log_set_level(std::min(av_log_get_level(), AV_LOG_ERROR));
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (!codec) throw std::runtime_error(std::string("FFmpeg has no encoder ") + name);
  Owned<AVCodecContext> encoder(avcodec_alloc_context3(codec));
  // MP4 keeps the codec's setup data in the file's header, not in the packets. The flag has to be
  // set before the encoder is opened.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  encoder->thread_count = 1;
  return encoder;
}

class Output {
 public:
  explicit Output(const fs::path& path) {
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()), "start a movie");
    // Owned before the file is opened, so that a throw from the next Check still frees the
    // context.
    m_file.reset(file);
    file->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;  // For FLAC in MP4.
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "create a movie");
    // Has End move the index to the front of the file. The muxer's options must be set before
    // Begin.
    av_opt_set(file->priv_data, "movflags", "faststart", 0);
    av_opt_set(file->priv_data, "use_editlist", "0", 0);
  }

  AVStream* AddStream(AVRational timeBase) {
    AVStream* stream = avformat_new_stream(m_file.get(), nullptr);
    stream->time_base = timeBase;
    return stream;
  }

  AVStream* AddStream(AVCodecContext* encoder) {
    // Opening fixes the encoder's settings and creates its setup data, so the stream's description
    // is copied afterwards.
    Check(avcodec_open2(encoder, nullptr, nullptr), "open an encoder");
    AVStream* stream = AddStream(encoder->time_base);
    Check(avcodec_parameters_from_context(stream->codecpar, encoder), "describe a stream");
    return stream;
  }

  void Begin() { Check(avformat_write_header(m_file.get(), nullptr), "begin a movie"); }
  void End() { Check(av_write_trailer(m_file.get()), "finish a movie"); }

  void Write(AVPacket* packet, AVRational timeBase, const AVStream* stream) {
    // Uses the stream's time base as it stands now, because writing the header may have changed
    // it.
    av_packet_rescale_ts(packet, timeBase, stream->time_base);
    packet->stream_index = stream->index;
    // Takes over the packet's data and leaves the packet blank, so callers can use the same one
    // again.
    Check(av_interleaved_write_frame(m_file.get(), packet), "write a movie");
  }

  // A null frame drains the encoder.
  void Encode(AVCodecContext* encoder, const AVFrame* frame, const AVStream* stream) {
    Check(avcodec_send_frame(encoder, frame), "encode");
    const Owned<AVPacket> packet(av_packet_alloc());
    // One frame may give no packet or several, so this takes whatever is ready.
    while (avcodec_receive_packet(encoder, packet.get()) == 0) {
      if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      Write(packet.get(), encoder->time_base, stream);
    }
  }

 private:
  File m_file;
};

Owned<AVCodecContext> NewPictureEncoder(int width, int height, int quantiser) {
  Owned<AVCodecContext> encoder = NewEncoder("libx264");
  encoder->width = width;
  encoder->height = height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  // Names the matrix that swscale uses by default when it converts from RGB. If the two differed,
  // players would show shifted colours.
  encoder->colorspace = AVCOL_SPC_SMPTE170M;
  encoder->time_base = kFrameTime;
  encoder->framerate = av_inv_q(kFrameTime);
  encoder->gop_size = kMovieKeyFrameInterval;
  encoder->max_b_frames = 0;  // Every packet then gives its picture at once.
  av_opt_set(encoder->priv_data, "preset", "veryfast", 0);
  // Without extra key frames at scene changes, they come at the fixed interval: pictures 0, 30, 60
  // and so on.
  av_opt_set(encoder->priv_data, "x264-params", "scenecut=0", 0);
  av_opt_set_double(encoder->priv_data, "crf", quantiser, 0);
  return encoder;
}

Owned<AVCodecContext> NewSoundEncoder(const Soundtrack& soundtrack) {
  Owned<AVCodecContext> encoder = NewEncoder("flac");
  encoder->sample_fmt = AV_SAMPLE_FMT_S16;
  encoder->sample_rate = soundtrack.rate;
  encoder->time_base = {1, soundtrack.rate};
  av_channel_layout_default(&encoder->ch_layout, soundtrack.channels);
  return encoder;
}

Owned<AVFrame> SoundFrame(const AVCodecContext& encoder, const Soundtrack& soundtrack,
                          int64_t first, int count) {
  Owned<AVFrame> frame(av_frame_alloc());
  frame->format = encoder.sample_fmt;
  frame->ch_layout = encoder.ch_layout;
  frame->nb_samples = count;
  frame->pts = first;
  Check(av_frame_get_buffer(frame.get(), 0), "allocate samples");
  auto* samples = reinterpret_cast<int16_t*>(frame->data[0]);
  for (int i = 0; i < count * soundtrack.channels; ++i) {
    const size_t at = first * soundtrack.channels + i;
    // Silence pads a soundtrack that ends before the pictures do.
    samples[i] = at < soundtrack.samples.size() ? soundtrack.samples[at] : 0;
  }
  return frame;
}

}  // namespace

// Members are initialised in the order they are declared: stream needs both output and encoder, so
// it must stay below them.
struct MovieWriter::State {
  Output output;
  Owned<AVCodecContext> encoder;
  Owned<SwsContext> converter;
  AVStream* stream = output.AddStream(encoder.get());
  Owned<AVFrame> frame{av_frame_alloc()};
};

MovieWriter::MovieWriter(const fs::path& path, int width, int height, int quantiser)
    : m_state(new State{Output(path), NewPictureEncoder(width, height, quantiser),
                        Owned<SwsContext>(sws_getContext(
                            width, height, AV_PIX_FMT_0RGB32, width, height, AV_PIX_FMT_YUV420P,
                            SWS_FAST_BILINEAR, nullptr, nullptr, nullptr))}) {
  AVFrame& frame = *m_state->frame;
  frame.format = AV_PIX_FMT_YUV420P;
  frame.width = width;
  frame.height = height;
  frame.pts = 0;
  Check(av_frame_get_buffer(&frame, 0), "allocate a picture");
  m_state->stream->avg_frame_rate = av_inv_q(kFrameTime);
  m_state->output.Begin();
}

// Defined here because State is incomplete in the header. It does not finish the movie; without
// Finish the file gets no index.
MovieWriter::~MovieWriter() = default;

void MovieWriter::AddFrame(std::span<const uint32_t> pixels) {
  AVFrame& frame = *m_state->frame;
  if (std::ssize(pixels) != frame.width * frame.height) {
    throw std::runtime_error("a frame is not the size of its movie");
  }
  // The encoder may still hold the previous picture's buffer; this gives the frame a new one in
  // that case, so that the conversion does not overwrite it.
  Check(av_frame_make_writable(&frame), "allocate a picture");
  const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {
      reinterpret_cast<const uint8_t*>(pixels.data())};
  const int strides[AV_NUM_DATA_POINTERS] = {frame.width * static_cast<int>(sizeof(uint32_t))};
  sws_scale(m_state->converter.get(), planes, strides, 0, frame.height, frame.data, frame.linesize);
  m_state->output.Encode(m_state->encoder.get(), &frame, m_state->stream);
  ++frame.pts;
}

void MovieWriter::Finish() {
  m_state->output.Encode(m_state->encoder.get(), nullptr, m_state->stream);
  m_state->output.End();
}

void AddSoundtrack(const fs::path& silentMovie, const Soundtrack& soundtrack,
                   const fs::path& path) {
  AVFormatContext* opened = nullptr;
  Check(avformat_open_input(&opened, silentMovie.c_str(), nullptr, nullptr), "open a movie");
  const File input(opened);
  // The input is expected to be MovieWriter's: a single stream at kMovieFrameRate, with its frame
  // count in the index.
  const AVStream& source = *input->streams[0];

  Output output(path);
  AVStream* pictures = output.AddStream(source.time_base);
  Check(avcodec_parameters_copy(pictures->codecpar, source.codecpar), "describe a stream");
  const Owned<AVCodecContext> encoder = NewSoundEncoder(soundtrack);
  const AVStream* sound = output.AddStream(encoder.get());
  output.Begin();

  // The pictures' length in samples, which is where the sound is cut or padded to: 90 frames at
  // 44100 Hz give 132300.
  const int64_t length = av_rescale_q(source.nb_frames, kFrameTime, encoder->time_base);
  const Owned<AVPacket> packet(av_packet_alloc());
  int64_t written = 0;
  for (int64_t frames = 1; av_read_frame(input.get(), packet.get()) == 0; ++frames) {
    output.Write(packet.get(), source.time_base, pictures);
    // Keeps the sound level with the picture just written, so the streams interleave. At 44100 Hz
    // a picture lasts 1470 samples; with blocks of 4096, the first picture brings one block, the
    // second none, and the third, reaching 4410, another.
    while (written < av_rescale_q(frames, kFrameTime, encoder->time_base)) {
      // The last block is shortened to end with the pictures: of 132300 samples, 32 blocks of 4096
      // leave 1228.
      const int count = std::min<int64_t>(encoder->frame_size, length - written);
      output.Encode(encoder.get(), SoundFrame(*encoder, soundtrack, written, count).get(), sound);
      written += count;
    }
  }
  output.Encode(encoder.get(), nullptr, sound);
  output.End();
}

}  // namespace formats
