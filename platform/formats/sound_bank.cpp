#include "platform/formats/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/formats/ffmpeg.h"
#include "platform/formats/fields.h"
#include "platform/formats/vorbis_setup.h"

namespace formats {
namespace {

using ffmpeg::Owned;

constexpr char kSignature[] = "Glimmerball sound bank 1";
constexpr uint32_t kMinRate = 8000;
constexpr uint32_t kMaxRate = 48000;
// What a sample's codebooks may claim in all. Every sample that the encoder makes, at any rate and
// quality, comes to at most 11,813 entries and 63,654 values. Weighing the decoder takes time for
// each entry, so these come first.
constexpr uint64_t kMaxCodebookEntries = 65536;
constexpr uint64_t kMaxCodebookValues = 524288;

bool IsPlayable(uint32_t rate, uint32_t channels) {
  return rate >= kMinRate && rate <= kMaxRate && (channels == 1 || channels == 2);
}

Owned<AVCodecContext> OpenEncoder(const Pcm& sound, float quality) {
  const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
  if (!codec) throw std::runtime_error("FFmpeg has no Vorbis encoder");
  Owned<AVCodecContext> encoder(avcodec_alloc_context3(codec));
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = sound.rate;
  av_channel_layout_default(&encoder->ch_layout, sound.channels);
  encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
  encoder->global_quality = static_cast<int>(quality * FF_QP2LAMBDA);
  if (!IsPlayable(sound.rate, sound.channels) || avcodec_open2(encoder.get(), codec, nullptr) < 0) {
    throw std::runtime_error("cannot encode " + std::to_string(sound.channels) + " channels at " +
                             std::to_string(sound.rate) + " Hz");
  }
  return encoder;
}

Owned<AVFrame> CutFrame(const AVCodecContext& encoder, const Pcm& sound, size_t first, int count) {
  Owned<AVFrame> frame = ffmpeg::NewFrame();
  frame->format = encoder.sample_fmt;
  frame->nb_samples = count;
  frame->pts = static_cast<int64_t>(first);
  av_channel_layout_copy(&frame->ch_layout, &encoder.ch_layout);
  if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
  for (int channel = 0; channel < sound.channels; ++channel) {
    auto* plane = reinterpret_cast<float*>(frame->data[channel]);
    for (int i = 0; i < count; ++i) {
      plane[i] = sound.samples[(first + i) * sound.channels + channel];
    }
  }
  return frame;
}

PackedSample Pack(const Pcm& sound, float quality) {
  const Owned<AVCodecContext> encoder = OpenEncoder(sound, quality);
  PackedSample packed;
  packed.rate = sound.rate;
  packed.channels = sound.channels;
  packed.frames = sound.samples.size() / sound.channels;
  packed.codecSetup.assign(encoder->extradata, encoder->extradata + encoder->extradata_size);

  const Owned<AVPacket> packet = ffmpeg::NewPacket();
  const auto encode = [&](const AVFrame* frame) {
    if (avcodec_send_frame(encoder.get(), frame) < 0) throw std::runtime_error("encoding failed");
    while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
      packed.packets.emplace_back(packet->data, packet->data + packet->size);
    }
  };
  for (uint32_t first = 0; first < packed.frames; first += encoder->frame_size) {
    const int count = std::min<int>(encoder->frame_size, packed.frames - first);
    encode(CutFrame(*encoder, sound, first, count).get());
  }
  encode(nullptr);
  return packed;
}

// A packet overlaps the second half of the block before it with the first half of its own, and
// gives the frames between their middles.
uint32_t MaxFramesPerPacket(const StreamFormat& format) { return format.longBlock / 2; }

bool IsAudioPacket(const Bytes& packet) {
  constexpr uint8_t kHeaderBit = 1;
  return !packet.empty() && (packet[0] & kHeaderBit) == 0;
}

constexpr char kTooLong[] = "it would decode to more than a sound may take";

// Why the frames that a sample claims cannot be decoded from its packets, or null.
const char* LengthFault(const PackedSample& sample, const StreamFormat& format) {
  // A packet whose first bit is set is a header, and the decoder would take on its channels and
  // block sizes in place of those checked here; one of no bytes would end the stream.
  if (!std::ranges::all_of(sample.packets, IsAudioPacket)) {
    return "a packet of it is not one of sound";
  }
  // Silence packs into a byte or two a packet, so the packets' bytes say nothing of the length. The
  // first packet only starts the overlap.
  const uint64_t overlapped = sample.packets.empty() ? 0 : sample.packets.size() - 1;
  if (sample.frames > overlapped * MaxFramesPerPacket(format)) {
    return "it claims more frames than its packets can decode to";
  }
  if (DecodedBytes(sample) > kMaxSampleDecodedBytes) return kTooLong;
  return nullptr;
}

// Why the decoder of a sample would hold more than it may, or null.
const char* DecoderFault(const PackedSample& sample) {
  const std::optional<CodebookTotals> codebooks = WeighCodebooks(sample.codecSetup);
  if (!codebooks) return "its codec setup cannot be read";
  if (codebooks->entries > kMaxCodebookEntries || codebooks->values > kMaxCodebookValues) {
    return "its codec setup claims larger codebooks than the decoder may build";
  }
  const std::optional<DecoderWeight> decoder = WeighDecoder(sample.codecSetup);
  if (!decoder) return "its codec setup cannot be decoded";
  // The decoder copies each packet, with some padding, as it takes it.
  size_t largestPacket = 0;
  for (const Bytes& packet : sample.packets) largestPacket = std::max(largestPacket, packet.size());
  const uint64_t copy = largestPacket + AV_INPUT_BUFFER_PADDING_SIZE;
  if (decoder->Most() > kMaxDecoderBytes || decoder->playing + copy > kMaxDecoderBytes) {
    return "its decoder would hold more than a sample may";
  }
  return nullptr;
}

// Why a sample would not be played as it stands, or null. The reader takes a bank that holds such a
// sample as damaged, and the writer names the fault rather than write it.
const char* FaultOf(const PackedSample& sample) {
  if (!IsPlayable(sample.rate, sample.channels)) return "its rate or channels cannot be played";
  const std::optional<StreamFormat> format = ReadStreamFormat(sample.codecSetup);
  if (!format) return "its codec setup cannot be read";
  if (format->rate != sample.rate || format->channels != sample.channels) {
    return "its codec setup is for another rate or number of channels";
  }
  if (const char* fault = LengthFault(sample, *format)) return fault;
  return DecoderFault(sample);
}

int16_t ToInt16(float value) {
  constexpr float kFullScale = 32767;
  return static_cast<int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * kFullScale));
}

}  // namespace

Bytes WriteSoundBank(std::span<const Pcm> sounds, float quality) {
  FieldWriter out;
  out.Text(kSignature);
  int number = 0;
  out.List(sounds, [&](const Pcm& sound) {
    ++number;
    const auto refuse = [&](const char* fault) {
      const std::string which = "sound " + std::to_string(number) + " of the bank";
      throw std::runtime_error(which + " would not be played: " + fault);
    };
    // Said before it is encoded, which would take a while; the packed sample has a little more.
    if (sound.samples.size() * sizeof(int16_t) > kMaxSampleDecodedBytes) refuse(kTooLong);
    const PackedSample sample = Pack(sound, quality);
    if (const char* fault = FaultOf(sample)) refuse(fault);
    out.Number(sample.rate);
    out.Number(sample.channels);
    out.Number(sample.frames);
    out.Block(sample.codecSetup);
    out.List(sample.packets, [&](const Bytes& packet) { out.Block(packet); });
  });
  return out.Take();
}

uint64_t DecodedBytes(const PackedSample& sample) {
  const std::optional<StreamFormat> format = ReadStreamFormat(sample.codecSetup);
  const uint64_t slack = format ? MaxFramesPerPacket(*format) : 0;
  return (sample.frames + slack) * sample.channels * sizeof(int16_t);
}

uint64_t DecodedBytes(std::span<const PackedSample> bank) {
  uint64_t bytes = 0;
  for (const PackedSample& sample : bank) bytes += DecodedBytes(sample);
  return bytes;
}

std::optional<std::vector<PackedSample>> ReadSoundBank(ByteView bytes) {
  FieldReader in(bytes);
  if (in.Text() != kSignature) return std::nullopt;
  auto samples = in.List([&] {
    return PackedSample{.rate = in.Number(),
                        .channels = in.Number(),
                        .frames = in.Number(),
                        .codecSetup = in.Block(),
                        .packets = in.List([&] { return in.Block(); })};
  });
  if (!in.Ok() || std::ranges::any_of(samples, FaultOf)) return std::nullopt;
  return samples;
}

struct Sample::Decoder {
  explicit Decoder(const PackedSample& sample) {
    const AVCodec* vorbis = avcodec_find_decoder(AV_CODEC_ID_VORBIS);
    codec.reset(avcodec_alloc_context3(vorbis));
    const Bytes& setup = sample.codecSetup;
    codec->extradata =
        static_cast<uint8_t*>(av_mallocz(setup.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    codec->extradata_size = static_cast<int>(setup.size());
    std::ranges::copy(setup, codec->extradata);
    usable = avcodec_open2(codec.get(), vorbis, nullptr) >= 0 &&
             codec->sample_fmt == AV_SAMPLE_FMT_FLTP &&
             codec->ch_layout.nb_channels == static_cast<int>(sample.channels);
  }

  Owned<AVCodecContext> codec;
  Owned<AVPacket> packet = ffmpeg::NewPacket();
  Owned<AVFrame> frame = ffmpeg::NewFrame();
  bool usable = false;
};

Sample::Sample(PackedSample packed) : m_packed(std::move(packed)) {}
Sample::~Sample() = default;

void Sample::OpenDecoder() {
  {
    const std::lock_guard lock(m_handover);
    if (m_packed.packets.empty() || std::exchange(m_opened, true)) return;
  }
  auto decoder = std::make_unique<Decoder>(m_packed);
  const std::lock_guard lock(m_handover);
  // Had the first decode come first, it opened a decoder of its own, and this one goes.
  if (!m_taken) m_openedAhead = std::move(decoder);
}

std::unique_ptr<Sample::Decoder> Sample::TakeDecoder() {
  {
    const std::lock_guard lock(m_handover);
    m_taken = true;
    m_opened = true;
    if (m_openedAhead) return std::move(m_openedAhead);
  }
  return std::make_unique<Decoder>(m_packed);
}

std::span<const int16_t> Sample::DecodeUpTo(uint32_t frames) {
  const size_t wanted = size_t{std::min(frames, Frames())} * Channels();
  while (m_values.size() < wanted) {
    if (!DecodePacket()) m_values.resize(wanted);
  }
  if (frames >= Frames()) m_decoder.reset();
  return m_values;
}

bool Sample::DecodePacket() {
  if (m_nextPacket == m_packed.packets.size()) return false;
  if (!m_decoder) {
    m_decoder = TakeDecoder();
    // The mixer is the caller, and has no time to move what has been decoded so far.
    m_values.reserve(DecodedBytes(m_packed) / sizeof(int16_t));
  }
  auto& [codec, packet, frame, usable] = *m_decoder;
  Bytes& bytes = m_packed.packets[m_nextPacket++];
  packet->data = bytes.data();
  packet->size = static_cast<int>(bytes.size());
  if (!usable || avcodec_send_packet(codec.get(), packet.get()) < 0) return false;

  while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
    // The reader lets no header through among the packets, which alone could change the channels.
    if (frame->ch_layout.nb_channels != static_cast<int>(Channels())) return false;
    for (int i = 0; i < frame->nb_samples; ++i) {
      for (uint32_t channel = 0; channel < Channels(); ++channel) {
        m_values.push_back(ToInt16(reinterpret_cast<const float*>(frame->data[channel])[i]));
      }
    }
  }
  return true;
}

}  // namespace formats
