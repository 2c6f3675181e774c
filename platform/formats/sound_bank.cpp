#include "platform/formats/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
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
      if (!packed.packets.Add({packet->data, static_cast<size_t>(packet->size)})) {
        throw std::runtime_error("the sound is too long to pack");
      }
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

// Room for its frames and for one packet more, since the last packet may go past the end.
uint64_t DecodedBytes(const PackedSample& sample, uint32_t slack) {
  // One of no frames is never decoded.
  if (sample.frames == 0) return 0;
  return (uint64_t{sample.frames} + slack) * sample.channels * sizeof(int16_t);
}

bool IsAudioPacket(ByteView packet) {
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
  if (DecodedBytes(sample, MaxFramesPerPacket(format)) > kMaxSampleDecodedBytes) return kTooLong;
  return nullptr;
}

// What a bank's samples learn of a codec setup that they carry, weighed once for all of them.
struct SetupVerdict {
  const char* fault = nullptr;
  StreamFormat format;
  DecoderWeight decoder;
  uint64_t entries = 0;  // That its codebooks claim.
};

SetupVerdict Verdict(const char* fault, uint64_t entries = 0) {
  return {.fault = fault, .format = {}, .decoder = {}, .entries = entries};
}

// The entries that a setup's codebooks claim, walked no further than a sample's may come to;
// nothing when they cannot be walked.
std::optional<CodebookTotals> CodebooksOf(ByteView codecSetup) {
  return WeighCodebooks(codecSetup, {.entries = kMaxCodebookEntries, .values = kMaxCodebookValues});
}

SetupVerdict Weigh(ByteView codecSetup, const std::optional<CodebookTotals>& codebooks) {
  const std::optional<StreamFormat> format = ReadStreamFormat(codecSetup);
  if (!format || !codebooks) return Verdict("its codec setup cannot be read");
  if (codebooks->entries > kMaxCodebookEntries || codebooks->values > kMaxCodebookValues) {
    return Verdict("its codec setup claims larger codebooks than the decoder may build",
                   codebooks->entries);
  }
  const std::optional<DecoderWeight> decoder = WeighDecoder(codecSetup);
  if (!decoder) return Verdict("its codec setup cannot be decoded", codebooks->entries);
  if (decoder->Most() > kMaxDecoderBytes) {
    return Verdict("its decoder would hold more than a sample may", codebooks->entries);
  }
  return {.fault = nullptr, .format = *format, .decoder = *decoder, .entries = codebooks->entries};
}

// The verdicts on the setups weighed lately, for the banks read after them. The disc's banks carry
// a few setups between them, and weighing one takes longer than reading a small bank. Only small
// setups are kept, so that what this holds stays small whatever the banks carry: twice the largest
// that the encoder makes, 4,326 bytes at any rate and quality.
class RecentSetups {
 public:
  static constexpr size_t kKept = kMaxBankCodecSetups;
  static constexpr size_t kMaxBytes = 8 << 10;

  std::optional<SetupVerdict> Find(ByteView codecSetup) {
    const std::lock_guard lock(m_mutex);
    for (const auto& [setup, verdict] : m_setups) {
      if (std::ranges::equal(setup, codecSetup)) return verdict;
    }
    return std::nullopt;
  }

  void Keep(ByteView codecSetup, const SetupVerdict& verdict) {
    if (codecSetup.size() > kMaxBytes) return;
    const std::lock_guard lock(m_mutex);
    if (m_setups.size() == kKept) m_setups.pop_front();
    m_setups.emplace_back(Bytes(codecSetup.begin(), codecSetup.end()), verdict);
  }

 private:
  std::mutex m_mutex;  // Banks may be read on more than one thread.
  std::deque<std::pair<Bytes, SetupVerdict>> m_setups;  // The newest last.
};

constexpr char kTooManySetups[] = "the bank would carry more codec setups than one may";
constexpr char kTooManyEntries[] =
    "the codec setups of the bank would claim more codebook entries than one may";

// The codec setups of one bank, each weighed as the first sample that carries it comes, unless it
// was weighed lately.
class SetupWeigher {
 public:
  // Null when the bank would carry more setups than it may, or setups whose codebooks claim more
  // entries together than it may; Fault says which.
  const SetupVerdict* Find(ByteView codecSetup) {
    const std::string_view key(reinterpret_cast<const char*>(codecSetup.data()), codecSetup.size());
    // The samples of a bank mostly carry the setup of the one before.
    if (m_last && m_last->first == key) return &m_last->second;
    auto found = m_verdicts.find(key);
    if (found == m_verdicts.end()) {
      const std::optional<SetupVerdict> verdict = WeighOrRecall(codecSetup);
      if (!verdict) return nullptr;
      found = m_verdicts.emplace(key, *verdict).first;
    }
    m_last = &*found;
    return &found->second;
  }

  const char* Fault() const { return m_fault; }

 private:
  std::optional<SetupVerdict> WeighOrRecall(ByteView codecSetup) {
    static RecentSetups recent;
    if (m_verdicts.size() == kMaxBankCodecSetups) return Refuse(kTooManySetups);
    std::optional<SetupVerdict> verdict = recent.Find(codecSetup);
    // The entries are walked first, so that those past the bank's bound are never weighed.
    const std::optional<CodebookTotals> codebooks =
        verdict ? CodebookTotals{.entries = verdict->entries, .values = 0}
                : CodebooksOf(codecSetup);
    if (codebooks && codebooks->entries > kMaxBankCodebookEntries - m_entries) {
      return Refuse(kTooManyEntries);
    }
    if (!verdict) {
      verdict = Weigh(codecSetup, codebooks);
      recent.Keep(codecSetup, *verdict);
    }
    m_entries += verdict->entries;
    return verdict;
  }

  std::optional<SetupVerdict> Refuse(const char* fault) {
    m_fault = fault;
    return std::nullopt;
  }

  // Heterogeneous lookup, so that finding a setup copies nothing.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
  };
  std::unordered_map<std::string, SetupVerdict, Hash, std::equal_to<>> m_verdicts;
  const std::pair<const std::string, SetupVerdict>* m_last = nullptr;  // Stays put as others come.
  uint64_t m_entries = 0;  // That the setups so far claim.
  const char* m_fault = nullptr;
};

// Why a sample would not be played as it stands, or null. The reader takes a bank that holds such a
// sample as damaged, and the writer names the fault rather than write it. Sets what the sample's
// decoder holds.
const char* FaultOf(PackedSample& sample, SetupWeigher& setups) {
  if (!IsPlayable(sample.rate, sample.channels)) return "its rate or channels cannot be played";
  const SetupVerdict* setup = setups.Find(sample.codecSetup);
  if (!setup) return setups.Fault();
  if (setup->fault) return setup->fault;
  if (setup->format.rate != sample.rate || setup->format.channels != sample.channels) {
    return "its codec setup is for another rate or number of channels";
  }
  if (const char* fault = LengthFault(sample, setup->format)) return fault;
  // The longer a packet, the longer the decoder may take over it, and the mixer cannot wait long.
  // No packet needs more bytes than the values that it decodes to would take: the encoder packs
  // white noise at its highest quality into less than half of that.
  const size_t largest = sample.packets.Largest();
  const uint64_t blockValueBytes =
      uint64_t{MaxFramesPerPacket(setup->format)} * sample.channels * sizeof(int16_t);
  if (largest > blockValueBytes) {
    return "a packet of it is larger than the values that it decodes to";
  }
  // The decoder copies each packet, with some padding, as it takes it, into a buffer behind two
  // small records that count who holds it. So small a packet keeps it within its bound once open,
  // since opening takes far more scratch space than that for a moment.
  constexpr uint64_t kBufferRecordBytes = 64;
  const uint64_t copy = HeapBlockBytes(largest + AV_INPUT_BUFFER_PADDING_SIZE) +
                        2 * HeapBlockBytes(kBufferRecordBytes);
  // A sample of no frames never opens one.
  sample.decoderBytes = sample.frames == 0 ? 0 : setup->decoder.playing + copy;
  return nullptr;
}

// A sample's packets. False when they are cut short.
bool ReadPackets(FieldReader& in, Packets& packets) {
  const uint32_t count = in.Number();
  const std::optional<size_t> bytes = packets.Read(in.Rest(), count);
  if (!bytes) return false;
  in.Skip(*bytes);
  return in.Ok();
}

int16_t ToInt16(float value) {
  constexpr float kFullScale = 32767;
  return static_cast<int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * kFullScale));
}

}  // namespace

Bytes WriteSoundBank(std::span<const Pcm> sounds, float quality) {
  FieldWriter out;
  out.Text(kSignature);
  out.Number(sounds.size());
  SetupWeigher setups;
  int number = 0;
  for (const Pcm& sound : sounds) {
    ++number;
    const auto refuse = [&](const char* fault) {
      const std::string which = "sound " + std::to_string(number) + " of the bank";
      throw std::runtime_error(which + " would not be played: " + fault);
    };
    // Said before it is encoded, which would take a while; the packed sample has a little more.
    if (sound.samples.size() * sizeof(int16_t) > kMaxSampleDecodedBytes) refuse(kTooLong);
    PackedSample sample = Pack(sound, quality);
    if (const char* fault = FaultOf(sample, setups)) refuse(fault);
    out.Number(sample.rate);
    out.Number(sample.channels);
    out.Number(sample.frames);
    out.Block(sample.codecSetup);
    out.Number(sample.packets.size());
    for (const ByteView packet : sample.packets) out.Block(packet);
  }
  return out.Take();
}

std::optional<size_t> Packets::Read(ByteView fields, uint32_t count) {
  m_bytes.clear();
  m_ends.clear();
  // A bank may hold millions of packets of a byte, so their lengths are found first, straight from
  // the bytes, and then the packets are copied, each into its place.
  const auto lengthAt = [&](size_t at) {
    uint32_t length = 0;
    for (size_t byte = 0; byte < sizeof length; ++byte) {
      length |= uint32_t{fields[at + byte]} << 8 * byte;
    }
    return length;
  };
  std::vector<uint32_t> ends;
  ends.reserve(std::min<size_t>(count, fields.size() / sizeof(uint32_t)));
  size_t at = 0;
  uint64_t bytes = 0;
  for (uint32_t packet = 0; packet < count; ++packet) {
    if (fields.size() - at < sizeof(uint32_t)) return std::nullopt;
    const uint32_t length = lengthAt(at);
    at += sizeof(uint32_t);
    if (length > fields.size() - at) return std::nullopt;
    at += length;
    bytes += length;
    if (bytes >= std::numeric_limits<uint32_t>::max()) return std::nullopt;
    ends.push_back(static_cast<uint32_t>(bytes));
  }
  Bytes copied(bytes);
  for (size_t from = 0, packet = 0; packet < ends.size(); ++packet) {
    const uint32_t begin = packet == 0 ? 0 : ends[packet - 1];
    from += sizeof(uint32_t);
    std::copy_n(fields.begin() + static_cast<std::ptrdiff_t>(from), ends[packet] - begin,
                copied.begin() + begin);
    from += ends[packet] - begin;
  }
  m_bytes = std::move(copied);
  m_ends = std::move(ends);
  return at;
}

bool Packets::Add(ByteView packet) {
  if (packet.size() >= std::numeric_limits<uint32_t>::max() - m_bytes.size()) return false;
  m_bytes.insert(m_bytes.end(), packet.begin(), packet.end());
  m_ends.push_back(static_cast<uint32_t>(m_bytes.size()));
  return true;
}

size_t Packets::Largest() const {
  size_t largest = 0;
  for (const ByteView packet : *this) largest = std::max(largest, packet.size());
  return largest;
}

uint64_t Packets::HeldBytes() const {
  const auto block = [](uint64_t bytes) { return bytes == 0 ? 0 : OwnBlockBytes(bytes); };
  return block(m_bytes.capacity()) + block(m_ends.capacity() * sizeof(uint32_t));
}

uint64_t DecodedBytes(const PackedSample& sample) {
  const std::optional<StreamFormat> format = ReadStreamFormat(sample.codecSetup);
  return DecodedBytes(sample, format ? MaxFramesPerPacket(*format) : 0);
}

uint64_t DecodedBytes(std::span<const PackedSample> bank) {
  uint64_t bytes = 0;
  for (const PackedSample& sample : bank) bytes += DecodedBytes(sample);
  return bytes;
}

uint64_t HeldBytes(const PackedSample& sample) {
  // The record of the sample as the sound layer keeps it, in a block with the counts of those that
  // share it, and its place in the list of its bank.
  constexpr uint64_t kSampleRecordBytes = sizeof(Sample) + 2 * sizeof(void*) + sizeof(long);
  constexpr uint64_t kListedBytes = 2 * sizeof(void*);
  // All but the decoder are blocks of our own; the decoder's are FFmpeg's.
  const auto block = [](uint64_t bytes) { return bytes == 0 ? 0 : OwnBlockBytes(bytes); };
  return OwnBlockBytes(kSampleRecordBytes) + kListedBytes + block(sample.codecSetup.capacity()) +
         sample.packets.HeldBytes() + block(DecodedBytes(sample)) + sample.decoderBytes;
}

uint64_t HeldBytes(std::span<const PackedSample> bank) {
  uint64_t bytes = 0;
  for (const PackedSample& sample : bank) bytes += HeldBytes(sample);
  return bytes;
}

std::optional<std::vector<PackedSample>> ReadSoundBank(ByteView bytes) {
  FieldReader in(bytes);
  if (in.Text() != kSignature) return std::nullopt;
  SetupWeigher setups;
  std::vector<PackedSample> samples;
  // No sample takes fewer bytes than its four numbers and the length of its setup.
  constexpr size_t kSmallestSample = 5 * sizeof(uint32_t);
  const uint32_t claimed = in.Number();
  samples.reserve(std::min<size_t>(claimed, in.Rest().size() / kSmallestSample));
  for (uint32_t count = claimed; count > 0 && in.Ok(); --count) {
    PackedSample& sample = samples.emplace_back();
    sample.rate = in.Number();
    sample.channels = in.Number();
    sample.frames = in.Number();
    const ByteView codecSetup = in.View();
    sample.codecSetup.assign(codecSetup.begin(), codecSetup.end());
    if (!ReadPackets(in, sample.packets) || FaultOf(sample, setups)) return std::nullopt;
  }
  if (!in.Ok()) return std::nullopt;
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
    // A sample of no frames is never decoded, so a decoder opened for it would never be let go.
    if (m_packed.packets.empty() || Frames() == 0 || std::exchange(m_opened, true)) return;
    // Nothing decodes it before the first opening, and the mixer has no time to make room.
    m_values.reserve(DecodedBytes(m_packed) / sizeof(int16_t));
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
    // Made already, unless the decoder was not opened first; the mixer has no time to move what
    // has been decoded so far.
    m_values.reserve(DecodedBytes(m_packed) / sizeof(int16_t));
  }
  auto& [codec, packet, frame, usable] = *m_decoder;
  // The decoder only reads the packet, and copies it.
  const ByteView bytes = m_packed.packets[m_nextPacket++];
  packet->data = const_cast<uint8_t*>(bytes.data());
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
