#include "platform/movie/sound_reader.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <numbers>

#include "platform/audio/mixer.h"

namespace platform::movie {
namespace {

using audio::kChannels;
using audio::kRate;

constexpr AVRational kMixerTimeBase{1, kRate};
// A decoder needs a run-up before its output is right, sound may be stored ahead of pictures, and
// one packet may hold most of a second of it.
constexpr int64_t kRunUp = kRate;
// A longer wait for the first sound can only be a damaged time stamp.
constexpr int64_t kLongestLeadIn = 60 * kRate;

}  // namespace

SoundReader::SoundReader(const Clip& clip, int64_t start)
    : m_demuxer(clip.file), m_stream(m_demuxer.Stream(AVMEDIA_TYPE_AUDIO)) {
  if (!m_stream || clip.stamps.empty()) return;
  m_decoder = OpenDecoder(*m_stream);
  m_start = start + av_rescale_q(clip.stamps.front(), clip.timeBase, kMixerTimeBase);

  const int64_t frame = av_rescale_q(start - kRunUp, kMixerTimeBase, av_inv_q(clip.frameRate));
  const uint32_t keyFrame = clip.KeyFrameAtOrBefore(std::max<int64_t>(frame, 0));
  if (keyFrame > 1) m_demuxer.Seek(clip.stamps[keyFrame - 1]);
}

void SoundReader::Read(std::span<float> values) {
  while (m_decoder && m_ready.size() < values.size()) {
    if (!DecodeMore()) m_decoder.reset();
  }
  if (m_ready.size() < values.size()) m_ready.resize(values.size());
  std::copy_n(m_ready.begin(), values.size(), values.begin());
  m_ready.erase(m_ready.begin(), m_ready.begin() + std::ssize(values));
}

bool SoundReader::DecodeMore() {
  const auto nextPacket = [this] {
    const int64_t earliest = av_rescale_q(m_start - kRunUp, kMixerTimeBase, m_stream->time_base);
    const AVPacket* packet = m_demuxer.Next(*m_stream);
    while (packet && !m_resampler && packet->pts < earliest) packet = m_demuxer.Next(*m_stream);
    return packet;
  };
  if (!DecodeFrame(*m_decoder, *m_frame, nextPacket)) return false;
  if (!m_resampler && !StartResampler()) return false;

  const Owned<AVFrame> mixed = formats::ffmpeg::NewFrame();
  mixed->format = AV_SAMPLE_FMT_FLT;
  mixed->sample_rate = kRate;
  av_channel_layout_default(&mixed->ch_layout, kChannels);
  if (m_frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&m_frame->ch_layout, m_frame->ch_layout.nb_channels);
  }
  // The first frame configures the resampler; it refuses any later one of another format.
  if (swr_convert_frame(m_resampler.get(), mixed.get(), m_frame.get()) < 0) return false;

  const auto* values = reinterpret_cast<const float*>(mixed->data[0]);
  const int64_t count = int64_t{mixed->nb_samples} * kChannels;
  const int64_t dropped = std::min(m_surplus, count);
  m_surplus -= dropped;
  m_ready.insert(m_ready.end(), values + dropped, values + count);
  return true;
}

// The first frame's time stamp ties the sound to the pictures; the others follow without a gap.
bool SoundReader::StartResampler() {
  if (m_frame->best_effort_timestamp == AV_NOPTS_VALUE) return false;
  const int64_t leadIn =
      av_rescale_q(m_frame->best_effort_timestamp, m_stream->time_base, kMixerTimeBase) - m_start;
  if (leadIn > kLongestLeadIn) return false;
  m_ready.resize(std::max<int64_t>(leadIn, 0) * kChannels);
  m_surplus = std::max<int64_t>(-leadIn, 0) * kChannels;
  m_resampler.reset(swr_alloc());
  // FFmpeg would share one channel's power between the two; the mixer gives each all of it.
  if (m_frame->ch_layout.nb_channels == 1) {
    av_opt_set_double(m_resampler.get(), "rematrix_volume", std::numbers::sqrt2, 0);
  }
  return true;
}

}  // namespace platform::movie
