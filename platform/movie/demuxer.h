// A movie file's bytes, and a reader of the packets in them. The container is recognised by its
// content, whatever the file is called.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/formats/bytes.h"
#include "platform/formats/ffmpeg.h"

namespace platform::movie {

using formats::ffmpeg::Owned;

class MovieFile {
 public:
  // Null when the file cannot be opened.
  static std::shared_ptr<MovieFile> Open(const std::filesystem::path& path);
  // Takes a copy, since pictures may still be asked for after the image's heap has gone.
  explicit MovieFile(formats::ByteView image)
      : m_image(image.begin(), image.end()), m_size(std::ssize(image)) {}
  MovieFile(const MovieFile&) = delete;
  MovieFile& operator=(const MovieFile&) = delete;
  ~MovieFile();

  bool IsOnDisc() const { return m_descriptor >= 0; }
  int64_t Size() const { return m_size; }
  // The number of bytes read; 0 at the end, and after a failure.
  int Read(int64_t offset, std::span<uint8_t> bytes) const;

 private:
  formats::Bytes m_image;
  int m_descriptor = -1;
  int64_t m_size;
};

// Several may read one file at different places.
class Demuxer {
 public:
  explicit Demuxer(std::shared_ptr<const MovieFile> file);
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;
  ~Demuxer();

  // The first stream of that type; null when there is none, or the file is not a movie.
  const AVStream* Stream(AVMediaType type) const;
  // The stream's length by the header, or failing that the file's; 0 when it gives neither.
  double StatedSeconds(const AVStream& stream) const;
  // To the key frame with that time stamp, or to somewhere before it.
  void Seek(int64_t keyFrameStamp);
  // The stream's next packet, valid until the next call. Null at the end, or where the file is cut.
  AVPacket* Next(const AVStream& stream);

 private:
  static int ReadBytes(void* self, uint8_t* bytes, int size);
  static int64_t SeekBytes(void* self, int64_t offset, int whence);

  std::shared_ptr<const MovieFile> m_file;
  int64_t m_offset = 0;
  AVIOContext* m_io = nullptr;
  AVFormatContext* m_format = nullptr;
  Owned<AVPacket> m_packet = formats::ffmpeg::NewPacket();
};

// Null when FFmpeg cannot decode the stream.
Owned<AVCodecContext> OpenDecoder(const AVStream& stream);

// Gives the decoder packets from `nextPacket` until it has a frame. False when there are no more.
bool DecodeFrame(AVCodecContext& decoder, AVFrame& frame, auto nextPacket) {
  for (;;) {
    const int result = avcodec_receive_frame(&decoder, &frame);
    if (result >= 0) return true;
    if (result == AVERROR_EOF) return false;
    // A packet that is refused is damaged, and passed over. Null drains the decoder.
    const AVPacket* packet = nextPacket();
    if (avcodec_send_packet(&decoder, packet) < 0 && !packet) return false;
  }
}

}  // namespace platform::movie
