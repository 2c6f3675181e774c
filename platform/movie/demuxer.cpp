/*
 * Feeds a movie's bytes, from a descriptor or a copy in memory, to FFmpeg through a custom I/O
 * context, and hands back one stream's packets. MovieFile::Read takes its offset as an argument
 * and keeps no position. A demuxer's own place is m_offset, which ReadBytes and SeekBytes move
 * when FFmpeg calls them during opening, Seek and Next. A failed opening leaves m_format null,
 * which Stream tests; StatedSeconds and Next do not, and rely on their caller holding a stream
 * from Stream.
 */
#include "platform/movie/demuxer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace platform::movie {
namespace {
constexpr int kBufferSize = 0x8000;
}

std::shared_ptr<MovieFile> MovieFile::Open(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  auto file = std::make_shared<MovieFile>(formats::ByteView{});
  file->m_descriptor = descriptor;
  // The position left at the end does no harm, as pread takes its own. If lseek fails the size is
  // -1, and Read then gives 0 for any offset.
  file->m_size = lseek(descriptor, 0, SEEK_END);
  return file;
}

MovieFile::~MovieFile() {
  if (IsOnDisc()) close(m_descriptor);
}

int MovieFile::Read(int64_t offset, std::span<uint8_t> bytes) const {
  if (offset < 0 || offset >= m_size) return 0;
  // Cut to what is left: with a size of 100, 32 bytes wanted at offset 90 become 10.
  const int64_t count = std::min<int64_t>(std::ssize(bytes), m_size - offset);
  if (IsOnDisc()) return std::max<int>(pread(m_descriptor, bytes.data(), count, offset), 0);
  std::copy_n(m_image.begin() + offset, count, bytes.begin());
  return static_cast<int>(count);
}

Demuxer::Demuxer(std::shared_ptr<const MovieFile> file) : m_file(std::move(file)) {
  // The player names a damaged file once; FFmpeg would complain about every packet.
  av_log_set_level(AV_LOG_FATAL);
  // FFmpeg keeps this pointer for the callbacks, so the demuxer must stay at its address.
  m_io = avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, this,
                            ReadBytes, nullptr, SeekBytes);
  m_format = avformat_alloc_context();
  m_format->pb = m_io;
  // Some formats are lists of other files and addresses. Nothing may lead off the disc.
  m_format->protocol_whitelist = av_strdup("none");
  avformat_open_input(&m_format, "", nullptr, nullptr);  // Leaves null when it fails.
}

Demuxer::~Demuxer() {
  avformat_close_input(&m_format);
  // FFmpeg may have replaced the buffer given at first, so the context's present one is freed.
  // Closing the format leaves a caller's I/O context alone.
  av_freep(&m_io->buffer);
  avio_context_free(&m_io);
}

const AVStream* Demuxer::Stream(AVMediaType type) const {
  if (!m_format) return nullptr;
  for (const AVStream* stream : std::span(m_format->streams, m_format->nb_streams)) {
    if (stream->codecpar->codec_type == type) return stream;
  }
  return nullptr;
}

double Demuxer::StatedSeconds(const AVStream& stream) const {
  // In units of the time base: 90000 at 1/30000 is 3 seconds. An unknown duration is negative and
  // fails the test.
  if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  return m_format->duration > 0 ? static_cast<double>(m_format->duration) / AV_TIME_BASE : 0;
}

void Demuxer::Seek(int64_t keyFrameStamp) {
  if (const AVStream* video = Stream(AVMEDIA_TYPE_VIDEO)) {
    av_seek_frame(m_format, video->index, keyFrameStamp, AVSEEK_FLAG_BACKWARD);
  }
}

AVPacket* Demuxer::Next(const AVStream& stream) {
  do {
    av_packet_unref(m_packet.get());
    if (av_read_frame(m_format, m_packet.get()) < 0) return nullptr;
  } while (m_packet->stream_index != stream.index || (m_packet->flags & AV_PKT_FLAG_CORRUPT));
  // Readers order packets by pts, so the decoding time stands in for a missing one.
  if (m_packet->pts == AV_NOPTS_VALUE) m_packet->pts = m_packet->dts;
  return m_packet.get();
}

int Demuxer::ReadBytes(void* self, uint8_t* bytes, int size) {
  auto& demuxer = *static_cast<Demuxer*>(self);
  const int count = demuxer.m_file->Read(demuxer.m_offset, std::span(bytes, size));
  demuxer.m_offset += count;
  // FFmpeg expects an error code at the end, not 0. A failed read also counts as the end.
  return count > 0 ? count : AVERROR_EOF;
}

int64_t Demuxer::SeekBytes(void* self, int64_t offset, int whence) {
  auto& demuxer = *static_cast<Demuxer*>(self);
  // FFmpeg is asking for the size here, and the position must not move.
  if (whence == AVSEEK_SIZE) return demuxer.m_file->Size();
  return whence == SEEK_SET ? demuxer.m_offset = offset : AVERROR(EINVAL);
}

Owned<AVCodecContext> OpenDecoder(const AVStream& stream) {
  const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) return nullptr;
  Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
  avcodec_parameters_to_context(decoder.get(), stream.codecpar);
  decoder->pkt_timebase = stream.time_base;
  decoder->thread_count = 1;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
  return decoder;
}

}  // namespace platform::movie
