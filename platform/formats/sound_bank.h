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

// What one sample may decode to, in bytes: about 11 minutes of 48 kHz stereo.
inline constexpr uint64_t kMaxSampleDecodedBytes = uint64_t{128} << 20;
// What all the banks that the game holds at once may come to hold, in bytes, once each of their
// samples has started: its packets, its decoder and its decoded values (see HeldBytes); and with
// them the event project, its definitions and its playbacks at their most.
inline constexpr uint64_t kMaxHeldSoundBytes = uint64_t{256} << 20;
// What the different codec setups of one bank may come to: so many, whose codebooks claim so many
// entries together, as many as four samples may each claim. A bank's reading is bound by these,
// since each setup is weighed once however many samples share it, and weighing takes time for each
// entry. Every bank that the encoder writes at one rate, one number of channels and one quality
// carries a single setup, of at most 11,813 entries.
inline constexpr size_t kMaxBankCodecSetups = 16;
inline constexpr uint64_t kMaxBankCodebookEntries = uint64_t{4} << 16;

// `quality` runs from 0 (smallest) to 10. Throws std::runtime_error when a sound cannot be encoded,
// or would make a bank that ReadSoundBank refuses (one longer than kMaxSampleDecodedBytes allows,
// or of more codec setups or codebook entries than a bank may carry).
Bytes WriteSoundBank(std::span<const Pcm> sounds, float quality = 5);

// A sample's packets, one after another in a single block, since a packet of silence is a byte or
// two and a block of its own would cost many times that.
class Packets {
 public:
  size_t size() const { return m_ends.size(); }
  bool empty() const { return m_ends.empty(); }
  ByteView operator[](size_t packet) const {
    const uint32_t begin = packet == 0 ? 0 : m_ends[packet - 1];
    return ByteView(m_bytes).subspan(begin, m_ends[packet] - begin);
  }

  class Iterator {
   public:
    using value_type = ByteView;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const Packets* packets, size_t packet) : m_packets(packets), m_packet(packet) {}
    ByteView operator*() const { return (*m_packets)[m_packet]; }
    Iterator& operator++() {
      ++m_packet;
      return *this;
    }
    Iterator operator++(int) { return {m_packets, m_packet++}; }
    bool operator==(const Iterator& other) const { return m_packet == other.m_packet; }

   private:
    const Packets* m_packets = nullptr;
    size_t m_packet = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // False, and nothing added, when the packets would come to 4 GiB or more.
  bool Add(ByteView packet);
  // Takes the place of these with the first `count` packets of `fields`, each behind its length as
  // four bytes from the lowest, in a block of their exact size. Gives how many bytes they took, or
  // nothing, and no packets, when `fields` ends too soon.
  std::optional<size_t> Read(ByteView fields, uint32_t count);

  size_t Largest() const;
  // What they take of the host's memory.
  uint64_t HeldBytes() const;

 private:
  Bytes m_bytes;
  std::vector<uint32_t> m_ends;
};

struct PackedSample {
  uint32_t rate = 0;
  uint32_t channels = 0;
  uint32_t frames = 0;
  Bytes codecSetup;
  Packets packets;
  // What its decoder holds once open, with the copy of the packet that it takes, as the reader
  // weighs it; 0 for a sample that has not been read.
  uint64_t decoderBytes = 0;
};

// Nothing when the bytes are not a whole bank, or the bank carries more than kMaxBankCodecSetups
// different codec setups or more than kMaxBankCodebookEntries in their codebooks, or a sample
// claims more frames than its packets can decode to or would decode to more than
// kMaxSampleDecodedBytes, or a packet is not one of sound or takes more bytes than the 16-bit
// values that a packet may decode to, or its codec setup cannot be read, is for another rate or
// number of channels, or would have the decoder build oversized tables or hold more than
// kMaxDecoderBytes.
std::optional<std::vector<PackedSample>> ReadSoundBank(ByteView bytes);

// What a sample holds once it has been decoded, or all the samples of a bank: each has room for
// its frames and for one packet more, since the last packet may go past the end. One of no frames
// holds none.
uint64_t DecodedBytes(const PackedSample& sample);
uint64_t DecodedBytes(std::span<const PackedSample> bank);

// The most that a sample that has been read may come to hold once it has started, or all the
// samples of a bank: its packets and setup as they are stored, its decoder, and its decoded values.
// While its decoder opens it holds more for a moment, as much as kMaxDecoderBytes; decoders open
// one at a time, on the game's thread, so that passing peak is left to that bound.
uint64_t HeldBytes(const PackedSample& sample);
uint64_t HeldBytes(std::span<const PackedSample> bank);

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

  // Opens the decoder, and makes room for all the values, before the first decode needs them.
  // Opening a setup can take several milliseconds, more than the mixer can wait, so whoever starts
  // the sample calls this first, without the mixer's lock. It may run while another thread decodes;
  // without it, or while it is still opening, the first decode opens a decoder itself, and the
  // later one is let go.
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
