#include "tests/support/vorbis_setups.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "platform/formats/ffmpeg.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator counts for itself; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace test {
namespace {

constexpr int kLengthBits = 5;

BitWriter& PutHeaderStart(BitWriter& out, uint8_t type) {
  out.Put(type, 8);
  for (const char letter : std::string_view("vorbis")) out.Put(letter, 8);
  return out;
}

// The fewest values that a lookup table of type 1 holds: the largest whole number whose
// `dimensions`-th power is at most `entries`.
uint32_t LatticeSide(size_t entries, uint32_t dimensions) {
  const auto fits = [&](uint64_t side) {
    uint64_t power = 1;
    for (uint32_t i = 0; i < dimensions && power <= entries; ++i) power *= side;
    return power <= entries;
  };
  uint32_t side = 1;
  while (dimensions > 0 && fits(side + 1)) ++side;
  return side;
}

// The shortest way to write the lengths: in runs when they never grow shorter and all are used.
void PutLengths(BitWriter& out, const std::vector<uint8_t>& lengths) {
  const bool ordered = std::ranges::is_sorted(lengths) && !lengths.empty() && lengths[0] > 0;
  const bool sparse = std::ranges::count(lengths, 0) > 0;
  out.Put(ordered, 1);
  if (ordered) {
    out.Put(lengths[0] - 1, kLengthBits);
    for (size_t entry = 0, length = lengths[0]; entry < lengths.size(); ++length) {
      const size_t run = std::ranges::count(lengths, length);
      out.Put(run, std::bit_width(lengths.size() - entry));
      entry += run;
    }
    return;
  }
  out.Put(sparse, 1);
  for (const uint8_t length : lengths) {
    if (sparse) out.Put(length != 0, 1);
    if (length != 0) out.Put(length - 1, kLengthBits);
  }
}

void PutCodebook(BitWriter& out, const CraftedCodebook& book) {
  constexpr uint32_t kSync = 0x564342;
  out.Put(kSync, 24).Put(book.dimensions, 16).Put(book.lengths.size(), 24);
  PutLengths(out, book.lengths);
  if (!book.lookup) {
    out.Put(0, 4);
    return;
  }
  // The minimum and the step are zero, and each value one bit long.
  out.Put(1, 4).Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1);
  for (uint32_t i = LatticeSide(book.lengths.size(), book.dimensions); i > 0; --i) out.Put(0, 1);
}

}  // namespace

BitWriter& BitWriter::Put(uint32_t value, int bits) {
  for (int bit = 0; bit < bits; ++bit, ++m_bits) {
    if (m_bits % 8 == 0) m_bytes.push_back(0);
    m_bytes.back() |= (value >> bit & 1) << (m_bits % 8);
  }
  return *this;
}

formats::Bytes SetupHeader(const CraftedSetup& setup) {
  constexpr uint8_t kSetupType = 5;
  BitWriter out;
  PutHeaderStart(out, kSetupType).Put(setup.codebooks.size() - 1, 8);
  for (const CraftedCodebook& book : setup.codebooks) PutCodebook(out, book);
  out.Put(0, 6).Put(0, 16);  // One time transform, which is always zero.

  // After those of the older type comes one of the newer, with no partitions and 16 points.
  constexpr uint32_t kOrder = 16;
  constexpr uint32_t kRate = 48000;
  constexpr uint32_t kBarkMapSize = 1000;
  out.Put(setup.lowOrderFloors, 6);
  for (int floor = 0; floor < setup.lowOrderFloors; ++floor) {
    out.Put(0, 16).Put(kOrder, 8).Put(kRate, 16).Put(kBarkMapSize, 16).Put(0, 6).Put(0, 8);
    out.Put(0, 4).Put(0, 8);  // A single book, the first.
  }
  out.Put(1, 16).Put(0, 5).Put(0, 2).Put(4, 4);

  out.Put(setup.spareResidues, 6);
  for (int residue = 0; residue <= setup.spareResidues; ++residue) {
    // Partitions of one value each, of a single class that has no books.
    out.Put(0, 16).Put(0, 24).Put(residue == 0 ? 0 : setup.partitions, 24).Put(0, 24);
    out.Put(0, 6).Put(0, 8).Put(0, 3).Put(0, 1);
  }
  out.Put(0, 6).Put(0, 16).Put(0, 1).Put(0, 1).Put(0, 2).Put(0, 8).Put(0, 8).Put(0, 8);  // Mapping.
  out.Put(0, 6).Put(0, 1).Put(0, 16).Put(0, 16).Put(0, 8);                               // Mode.
  out.Put(1, 1);                                                                         // Framing.
  return out.Take();
}

formats::Bytes CodecSetup(const formats::StreamFormat& format, const formats::Bytes& setupHeader) {
  constexpr uint8_t kIdentificationType = 1;
  constexpr uint8_t kCommentType = 3;
  BitWriter identification;
  PutHeaderStart(identification, kIdentificationType).Put(0, 32).Put(format.channels, 8);
  identification.Put(format.rate, 32).Put(0, 32).Put(0, 32).Put(0, 32);
  identification.Put(std::countr_zero(format.shortBlock), 4);
  identification.Put(std::countr_zero(format.longBlock), 4).Put(1, 1);
  BitWriter comment;
  PutHeaderStart(comment, kCommentType).Put(0, 32).Put(0, 32).Put(1, 1);

  const formats::Bytes headers[] = {identification.Take(), comment.Take()};
  constexpr uint8_t kLacedPacketsLessOne = 2;
  formats::Bytes setup = {kLacedPacketsLessOne};
  for (const formats::Bytes& header : headers) {
    setup.insert(setup.end(), header.size() / 255, 255);
    setup.push_back(header.size() % 255);
  }
  for (const formats::Bytes& header : headers)
    setup.insert(setup.end(), header.begin(), header.end());
  setup.insert(setup.end(), setupHeader.begin(), setupHeader.end());
  return setup;
}

formats::Bytes WithSetupHeader(formats::Bytes codecSetup, const formats::Bytes& setupHeader) {
  // The identification and comment headers go first, each behind its length in laced form.
  size_t at = 1;
  size_t kept = 0;
  for (int header = 0; header < 2; ++header) {
    while (codecSetup.at(at) == 255) kept += codecSetup.at(at++);
    kept += codecSetup.at(at++);
  }
  codecSetup.resize(at + kept);
  codecSetup.insert(codecSetup.end(), setupHeader.begin(), setupHeader.end());
  return codecSetup;
}

std::vector<CraftedCodebook> SpreadCodebooks(int count) {
  constexpr int kFirstTableBits = 11;
  constexpr int kDeepPrefixes = 15;
  // Under each deep prefix, one code of each length from 12 bits to the deepest, and a second of
  // the deepest: together they fill the prefix's share of the tree. The first goes down to 32,
  // which makes the first table 11 bits wide; the rest to 22, as deep as a table of 2,048 entries
  // below it needs.
  constexpr int kDeepest = 32;
  constexpr int kDeep = 22;
  std::vector<uint8_t> lengths;
  for (int prefix = 0; prefix < kDeepPrefixes; ++prefix) {
    const int deepest = prefix == 0 ? kDeepest : kDeep;
    for (int length = kFirstTableBits + 1; length <= deepest; ++length) lengths.push_back(length);
    lengths.push_back(deepest);
  }
  // The shortest codes that fill the rest of the tree.
  const uint32_t rest = (1 << kFirstTableBits) - kDeepPrefixes;
  for (int bit = 0; bit < kFirstTableBits; ++bit) {
    if (rest >> bit & 1) lengths.push_back(kFirstTableBits - bit);
  }
  return std::vector(count, CraftedCodebook{.lengths = lengths});
}

formats::Bytes SpreadSetupWeighing(const formats::StreamFormat& format, uint64_t weight) {
  const auto setup = [&](int codebooks, uint32_t partitions) {
    return CodecSetup(format, SetupHeader({.codebooks = SpreadCodebooks(codebooks),
                                           .spareResidues = 1,
                                           .partitions = partitions}));
  };
  const auto weigh = [](const formats::Bytes& codecSetup) {
    return formats::WeighDecoder(codecSetup).value().Most();
  };
  int codebooks = 1;
  while (weigh(setup(codebooks + 1, 0)) <= weight) ++codebooks;
  const uint64_t rest = weight - weigh(setup(codebooks, 0));
  return setup(codebooks, static_cast<uint32_t>(rest / format.channels));
}

size_t HostBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

std::optional<size_t> HeldByDecoder(const formats::Bytes& codecSetup,
                                    std::span<const formats::Bytes> packets) {
  const size_t before = HostBytesInUse();
  size_t most = 0;
  const auto measure = [&] { most = std::max(most, std::max(HostBytesInUse(), before) - before); };
  const AVCodec* vorbis = avcodec_find_decoder(AV_CODEC_ID_VORBIS);
  const formats::ffmpeg::Owned<AVCodecContext> codec(avcodec_alloc_context3(vorbis));
  codec->extradata =
      static_cast<uint8_t*>(av_mallocz(codecSetup.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  codec->extradata_size = static_cast<int>(codecSetup.size());
  std::ranges::copy(codecSetup, codec->extradata);
  const formats::ffmpeg::Owned<AVPacket> packet = formats::ffmpeg::NewPacket();
  const formats::ffmpeg::Owned<AVFrame> frame = formats::ffmpeg::NewFrame();
  if (avcodec_open2(codec.get(), vorbis, nullptr) < 0) return std::nullopt;
  measure();
  for (const formats::Bytes& bytes : packets) {
    packet->data = const_cast<uint8_t*>(bytes.data());
    packet->size = static_cast<int>(bytes.size());
    avcodec_send_packet(codec.get(), packet.get());
    while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) measure();
    measure();
  }
  return most;
}

}  // namespace test
