#include "tests/support/vorbis_setups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <utility>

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

// The comment header, of no comments.
formats::Bytes CommentHeader(std::string_view vendor) {
  constexpr uint8_t kCommentType = 3;
  BitWriter comment;
  PutHeaderStart(comment, kCommentType).Put(vendor.size(), 32);
  formats::Bytes header = comment.Take();
  header.insert(header.end(), vendor.begin(), vendor.end());
  constexpr uint8_t kNoCommentsThenFraming[] = {0, 0, 0, 0, 1};
  header.insert(header.end(), std::begin(kNoCommentsThenFraming), std::end(kNoCommentsThenFraming));
  return header;
}

// The three headers as a codec setup holds them: the first two each behind its length, written as
// a run of bytes that are 255 but for the last, and the third taking the rest.
formats::Bytes Laced(const std::array<formats::Bytes, 3>& headers) {
  constexpr uint8_t kLacedPacketsLessOne = 2;
  formats::Bytes setup = {kLacedPacketsLessOne};
  for (const formats::Bytes& header : std::span(headers).first(2)) {
    setup.insert(setup.end(), header.size() / 255, 255);
    setup.push_back(header.size() % 255);
  }
  for (const formats::Bytes& header : headers) {
    setup.insert(setup.end(), header.begin(), header.end());
  }
  return setup;
}

std::array<formats::Bytes, 3> Unlaced(const formats::Bytes& codecSetup) {
  size_t at = 1;
  std::array<size_t, 2> lengths{};
  for (size_t& length : lengths) {
    while (codecSetup.at(at) == 255) length += codecSetup.at(at++);
    length += codecSetup.at(at++);
  }
  const auto first = codecSetup.begin() + static_cast<std::ptrdiff_t>(at);
  const auto second = first + static_cast<std::ptrdiff_t>(lengths[0]);
  const auto third = second + static_cast<std::ptrdiff_t>(lengths[1]);
  return {formats::Bytes(first, second), formats::Bytes(second, third),
          formats::Bytes(third, codecSetup.end())};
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

// The code word of each entry, its first bit the highest of its length, as the decoder gives them:
// each entry that is used takes the deepest free branch of the tree that is no deeper than its
// length, and frees the branches beside the rest of its way down.
std::vector<uint32_t> CodeWords(const std::vector<uint8_t>& lengths) {
  constexpr int kLongestCode = 32;
  std::array<std::optional<uint64_t>, kLongestCode + 1> freeBranch{};
  freeBranch[0] = 0;
  std::vector<uint32_t> words(lengths.size(), 0);
  for (size_t entry = 0; entry < lengths.size(); ++entry) {
    const int length = lengths[entry];
    if (length == 0) continue;
    int depth = length;
    while (depth > 0 && !freeBranch[depth]) --depth;
    if (!freeBranch[depth]) break;  // The tree is full.
    const uint64_t branch = *std::exchange(freeBranch[depth], std::nullopt);
    for (int deeper = depth + 1; deeper <= length; ++deeper) {
      freeBranch[deeper] = branch << (deeper - depth) | 1;
    }
    words[entry] = static_cast<uint32_t>(branch << (length - depth));
  }
  return words;
}

void PutFloor(BitWriter& out, const CraftedFloor& floor) {
  out.Put(1, 16).Put(floor.partitions, 5);
  for (uint32_t partition = 0; partition < floor.partitions; ++partition) {
    out.Put(partition % floor.classes, 4);
  }
  const uint32_t classes = floor.partitions == 0 ? 0 : std::min(floor.classes, floor.partitions);
  for (uint32_t type = 0; type < classes; ++type) {
    out.Put(floor.dimensions - 1, 3).Put(floor.subclasses, 2);
    if (floor.subclasses != 0) out.Put(0, 8);  // The master book.
    // Each the first, written as its number + 1.
    for (uint32_t book = 0; book < 1u << floor.subclasses; ++book) out.Put(1, 8);
  }
  // The last point is at 2 to the power of these bits. Each point has a place of its own, as the
  // decoder requires: multiples of a step, modulo a prime above the number of points, never meet.
  constexpr int kPointBits = 8;
  constexpr int kBitsOfNoPoints = 4;
  constexpr uint32_t kPrime = 251;
  constexpr uint32_t kStep = 97;
  out.Put(0, 2).Put(floor.partitions == 0 ? kBitsOfNoPoints : kPointBits, 4);  // A multiplier of 1.
  for (uint32_t point = 1; point <= floor.partitions * floor.dimensions; ++point) {
    out.Put(point * kStep % kPrime, kPointBits);
  }
}

void PutResidue(BitWriter& out, const CraftedResidue& residue) {
  out.Put(residue.type, 16).Put(residue.begin, 24).Put(residue.end, 24);
  out.Put(residue.partitionSize - 1, 24).Put(residue.classifications - 1, 6);
  out.Put(residue.classBook, 8);
  const uint32_t cascade = (1u << residue.passes) - 1;
  for (uint32_t type = 0; type < residue.classifications; ++type) {
    out.Put(cascade & 7, 3).Put(cascade > 7, 1);
    if (cascade > 7) out.Put(cascade >> 3, 5);
  }
  for (uint32_t type = 0; type < residue.classifications; ++type) {
    for (uint32_t pass = 0; pass < residue.passes; ++pass) {
      out.Put(residue.book + pass % residue.books, 8);
    }
  }
}

}  // namespace

BitWriter& BitWriter::Put(uint32_t value, int bits) {
  for (int bit = 0; bit < bits; ++bit, ++m_bits) {
    if (m_bits % 8 == 0) m_bytes.push_back(0);
    m_bytes.back() |= (value >> bit & 1) << (m_bits % 8);
  }
  return *this;
}

std::vector<CraftedResidue> SpareResidues(int count, uint32_t partitions) {
  std::vector<CraftedResidue> residues(count + 1, {.end = partitions});
  residues[0].end = 0;
  return residues;
}

formats::Bytes SetupHeader(const CraftedSetup& setup, uint32_t channels) {
  constexpr uint8_t kSetupType = 5;
  BitWriter out;
  PutHeaderStart(out, kSetupType).Put(setup.codebooks.size() - 1, 8);
  for (const CraftedCodebook& book : setup.codebooks) PutCodebook(out, book);
  out.Put(0, 6).Put(0, 16);  // One time transform, which is always zero.

  constexpr uint32_t kOrder = 16;
  constexpr uint32_t kRate = 48000;
  constexpr uint32_t kBarkMapSize = 1000;
  out.Put(setup.lowOrderFloors + setup.floors.size() - 1, 6);
  for (int floor = 0; floor < setup.lowOrderFloors; ++floor) {
    out.Put(0, 16).Put(kOrder, 8).Put(kRate, 16).Put(kBarkMapSize, 16).Put(0, 6).Put(0, 8);
    out.Put(0, 4).Put(0, 8);  // A single book, the first.
  }
  for (const CraftedFloor& floor : setup.floors) PutFloor(out, floor);

  out.Put(setup.residues.size() - 1, 6);
  for (const CraftedResidue& residue : setup.residues) PutResidue(out, residue);

  // One mapping.
  const uint32_t submaps = setup.submaps;
  out.Put(0, 6).Put(0, 16).Put(submaps > 1, 1);
  if (submaps > 1) out.Put(submaps - 1, 4);
  out.Put(setup.couplingSteps > 0, 1);
  if (setup.couplingSteps > 0) {
    const int channelBits = std::bit_width(channels - 1);
    out.Put(setup.couplingSteps - 1, 8);
    for (uint32_t step = 0; step < setup.couplingSteps; ++step) {
      out.Put(0, channelBits).Put(1, channelBits);
    }
  }
  out.Put(0, 2);
  if (submaps > 1) {
    for (uint32_t channel = 0; channel < channels; ++channel) {
      out.Put(std::min(channel, submaps - 1), 4);
    }
  }
  const uint32_t floors = setup.lowOrderFloors + setup.floors.size();
  for (uint32_t submap = 0; submap < submaps; ++submap) {
    out.Put(0, 8).Put(std::min(submap, floors - 1), 8);
    out.Put(std::min<uint32_t>(submap, setup.residues.size() - 1), 8);
  }

  out.Put(0, 6).Put(0, 1).Put(0, 16).Put(0, 16).Put(0, 8);  // One mode, of short blocks.
  out.Put(1, 1);                                            // Framing.
  return out.Take();
}

formats::Bytes CodecSetup(const formats::StreamFormat& format, const CraftedSetup& setup) {
  return CodecSetup(format, SetupHeader(setup, format.channels));
}

formats::Bytes CodecSetup(const formats::StreamFormat& format, const formats::Bytes& setupHeader) {
  constexpr uint8_t kIdentificationType = 1;
  BitWriter identification;
  PutHeaderStart(identification, kIdentificationType).Put(0, 32).Put(format.channels, 8);
  identification.Put(format.rate, 32).Put(0, 32).Put(0, 32).Put(0, 32);
  identification.Put(std::countr_zero(format.shortBlock), 4);
  identification.Put(std::countr_zero(format.longBlock), 4).Put(1, 1);
  return Laced({identification.Take(), CommentHeader(""), setupHeader});
}

formats::Bytes WithSetupHeader(formats::Bytes codecSetup, const formats::Bytes& setupHeader) {
  std::array<formats::Bytes, 3> headers = Unlaced(codecSetup);
  headers[2] = setupHeader;
  return Laced(headers);
}

formats::Bytes WithVendor(const formats::Bytes& codecSetup, std::string_view vendor) {
  std::array<formats::Bytes, 3> headers = Unlaced(codecSetup);
  headers[1] = CommentHeader(vendor);
  return Laced(headers);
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
    return CodecSetup(
        format, {.codebooks = SpreadCodebooks(codebooks), .residues = {{}, {.end = partitions}}});
  };
  const auto weigh = [](const formats::Bytes& codecSetup) {
    return formats::WeighDecoder(codecSetup).value().Most();
  };
  int codebooks = 1;
  while (weigh(setup(codebooks + 1, 0)) <= weight) ++codebooks;
  const uint64_t rest = weight - weigh(setup(codebooks, 0));
  return setup(codebooks, static_cast<uint32_t>(rest / format.channels));
}

CraftedCodebook DeepCodebook(uint32_t deepCodes) {
  constexpr int kDeepest = 32;
  std::vector<uint8_t> lengths(deepCodes, kDeepest);
  // What the deep codes leave of the tree, in codes of 32 bits, in the fewest codes.
  const uint64_t rest = (uint64_t{1} << kDeepest) - deepCodes;
  for (int length = kDeepest; length >= 1; --length) {
    if (rest >> (kDeepest - length) & 1) lengths.push_back(length);
  }
  return {.lengths = lengths, .dimensions = 1, .lookup = true};
}

formats::Bytes BusiestPacket(const CraftedSetup& setup, uint32_t channels, size_t bytes) {
  const std::vector<uint8_t>& lengths = setup.codebooks.at(0).lengths;
  const std::vector<uint32_t> words = CodeWords(lengths);
  const int firstCode = *std::ranges::find_if(lengths, [](uint8_t length) { return length > 0; });
  constexpr int kEndBits = 8;  // With a multiplier of 1, the ends' values are 0 to 255.
  BitWriter out;
  out.Put(0, 1);  // A packet of sound, in the one mode.
  for (uint32_t channel = 0; channel < channels; ++channel) {
    const uint32_t submap = std::min(channel, setup.submaps - 1);
    const CraftedFloor& floor = setup.floors.at(std::min<size_t>(submap, setup.floors.size() - 1));
    out.Put(1, 1).Put(0, kEndBits).Put(0, kEndBits);  // Not silent.
    for (uint32_t partition = 0; partition < floor.partitions; ++partition) {
      if (floor.subclasses != 0) out.Put(0, firstCode);
      for (uint32_t point = 0; point < floor.dimensions; ++point) out.Put(0, firstCode);
    }
  }

  const uint8_t longest = std::ranges::max(lengths);
  std::vector<uint32_t> longestWords;
  for (size_t entry = 0; entry < lengths.size(); ++entry) {
    if (lengths[entry] == longest) longestWords.push_back(words[entry]);
  }
  // A sequence of a linear congruential generator, whose high bits pick a word.
  uint32_t state = 1;
  const auto next = [&] {
    state = state * 1664525 + 1013904223;
    return longestWords[(state >> 8) % longestWords.size()];
  };
  for (uint64_t bits = 0; bits + longest <= uint64_t{bytes} * 8; bits += longest) {
    const uint32_t word = next();
    for (int bit = longest - 1; bit >= 0; --bit) out.Put(word >> bit & 1, 1);
  }
  formats::Bytes packet = out.Take();
  packet.resize(bytes);
  return packet;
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
