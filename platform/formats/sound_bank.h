// Sound banks (.fsb): a list of samples, each compressed with Vorbis. A voice-over or music bank
// holds one sample; an event group's bank holds all that its events play.
//
// A sample decodes to exactly the frames that were written, so loop points are positions in the
// audio as it was given, at its own rate. At the default quality stereo music takes about 20 kB a
// second and mono speech 5 kB, plus 4 kB for each sample.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/formats/bytes.h"

namespace formats {

struct Pcm {
  int rate = 48000;            // 8,000 to 48,000; the mixer runs at 48,000.
  int channels = 1;            // 1 or 2.
  std::vector<float> samples;  // Interleaved, from -1 to 1.
};

// What decoded sound may take, in bytes: one sample (about 11 minutes of 48 kHz stereo), and all
// the banks that the game holds at once.
inline constexpr uint64_t kMaxSampleDecodedBytes = uint64_t{128} << 20;
inline constexpr uint64_t kMaxHeldDecodedBytes = uint64_t{256} << 20;

// `quality` runs from 0 (smallest) to 10. Throws std::runtime_error when a sound cannot be encoded,
// or would make a bank that ReadSoundBank refuses (one longer than kMaxSampleDecodedBytes allows).
Bytes WriteSoundBank(std::span<const Pcm> sounds, float quality = 5);

struct PackedSample {
  uint32_t rate = 0;
  uint32_t channels = 0;
  uint32_t frames = 0;
  Bytes codecSetup;
  std::vector<Bytes> packets;
};

// Nothing when the bytes are not a whole bank, or a sample claims more frames than its packets can
// decode to or would decode to more than kMaxSampleDecodedBytes, or a packet is not one of sound,
// or its codec setup cannot be read, is for another rate or number of channels, or would have the
// decoder build oversized tables or hold more than kMaxDecoderBytes.
std::optional<std::vector<PackedSample>> ReadSoundBank(ByteView bytes);

// What a sample holds once it has been decoded, or all the samples of a bank: each has room for
// its frames and for one packet more, since the last packet may go past the end.
uint64_t DecodedBytes(const PackedSample& sample);
uint64_t DecodedBytes(std::span<const PackedSample> bank);

// What a sample's decoder may hold as it opens and while it plays, as WeighDecoder counts it. How
// its tables grow depends on how the code lengths are spread, not only on how many there are: a
// setup of 34 kB can make it hold 34 MiB. Every setup that the encoder makes, at any rate and
// quality, comes to at most 692 KiB, most of it the scratch space that opening any setup takes.
inline constexpr uint64_t kMaxDecoderBytes = 2 << 20;

// A sample that is decoded only as far as it has been asked for, so opening a long one is quick.
class Sample {
 public:
  explicit Sample(PackedSample packed);
  ~Sample();

  uint32_t Rate() const { return m_packed.rate; }
  uint32_t Channels() const { return m_packed.channels; }
  uint32_t Frames() const { return m_packed.frames; }

  // Opens the decoder before the first decode needs it. Opening a setup can take several
  // milliseconds, more than the mixer can wait, so whoever starts the sample calls this first,
  // without the mixer's lock. It may run while another thread decodes; without it, or while it is
  // still opening, the first decode opens a decoder itself, and the later one is let go.
  void OpenDecoder();

  // The interleaved values of at least the first `frames` frames. Damage reads as silence.
  std::span<const int16_t> DecodeUpTo(uint32_t frames);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> TakeDecoder();
  bool DecodePacket();

  PackedSample m_packed;
  std::unique_ptr<Decoder> m_decoder;
  std::mutex m_handover;                   // Over the three below.
  bool m_opened = false;                   // By OpenDecoder, or by the first decode.
  bool m_taken = false;                    // By the first decode.
  std::unique_ptr<Decoder> m_openedAhead;  // Until the first decode takes it.
  size_t m_nextPacket = 0;
  std::vector<int16_t> m_values;
};

}  // namespace formats
