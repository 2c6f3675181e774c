#include "platform/formats/vorbis_setup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace formats {
namespace {

constexpr uint8_t kIdentificationPacketType = 1;
constexpr uint8_t kSetupPacketType = 5;
constexpr std::string_view kCodecName = "vorbis";
constexpr uint32_t kCodebookSync = 0x564342;
constexpr int kLongestCode = 32;                   // In bits.
constexpr uint32_t kMostDecodedEntries = 1 << 16;  // In one codebook.
// The setup header gives how many codebooks it has, and how many of each kind of record after
// them, less one, in so many bits.
constexpr int kCodebookCountBits = 8;
constexpr int kRecordCountBits = 6;

// The setup header's fields are packed from the lowest bit of each byte up. Past the end every
// read gives zero and Ok() turns false.
class BitReader {
 public:
  explicit BitReader(ByteView bytes) : m_bytes(bytes) {}

  // At most 32 bits, which span at most five bytes.
  uint32_t Read(int count) {
    if (count == 0 || !Skip(count)) return 0;
    const uint64_t at = m_position - count;
    const size_t first = at / 8;
    const size_t last = (m_position - 1) / 8;
    uint64_t bits = 0;
    for (size_t byte = first; byte <= last; ++byte) {
      bits |= uint64_t{m_bytes[byte]} << (8 * (byte - first));
    }
    return static_cast<uint32_t>(bits >> (at % 8) & ((uint64_t{1} << count) - 1));
  }
  bool Flag() { return Read(1) != 0; }

  bool Skip(uint64_t count) {
    if (count > BitsLeft()) m_ok = false;
    if (!m_ok) return false;
    m_position += count;
    return true;
  }

  uint64_t BitsLeft() const { return m_bytes.size() * uint64_t{8} - m_position; }
  bool Ok() const { return m_ok; }

 private:
  ByteView m_bytes;
  uint64_t m_position = 0;
  bool m_ok = true;
};

// The identification, comment and setup headers, in that order. Each of the first two is preceded
// by its length, written as a run of bytes that are 255 but for the last; the third takes the rest.
std::optional<std::array<ByteView, 3>> Headers(ByteView setup) {
  constexpr uint8_t kLacedPacketsLessOne = 2;
  if (setup.empty() || setup[0] != kLacedPacketsLessOne) return std::nullopt;
  size_t at = 1;
  uint64_t lengths[2] = {};
  for (uint64_t& length : lengths) {
    uint8_t part = 255;
    while (part == 255) {
      if (at == setup.size()) return std::nullopt;
      part = setup[at++];
      length += part;
    }
  }
  if (lengths[0] > setup.size() - at || lengths[1] > setup.size() - at - lengths[0]) {
    return std::nullopt;
  }
  const ByteView rest = setup.subspan(at);
  return std::array{rest.first(lengths[0]), rest.subspan(lengths[0], lengths[1]),
                    rest.subspan(lengths[0] + lengths[1])};
}

// The header of `type` in `setup`, after its type and the codec's name.
std::optional<ByteView> Body(ByteView setup, uint8_t type) {
  const auto headers = Headers(setup);
  if (!headers) return std::nullopt;
  const ByteView header = (*headers)[type / 2];  // The types are 1, 3 and 5.
  if (header.size() < 1 + kCodecName.size() || header[0] != type ||
      !std::ranges::equal(header.subspan(1, kCodecName.size()), kCodecName)) {
    return std::nullopt;
  }
  return header.subspan(1 + kCodecName.size());
}

// The largest whole number whose `dimensions`-th power is at most `entries`.
uint64_t LatticeSide(uint32_t entries, uint32_t dimensions) {
  const auto fits = [&](uint64_t side) {
    uint64_t power = 1;
    for (uint32_t i = 0; i < dimensions && power <= entries && side > 1; ++i) power *= side;
    return power <= entries;
  };
  // The root in floating point is close; whole numbers settle the last step.
  auto side = static_cast<uint64_t>(std::pow(double(entries), 1.0 / dimensions));
  while (side > 0 && !fits(side)) --side;
  while (fits(side + 1)) ++side;
  return side;
}

// A codebook as the decoder keeps it.
struct Codebook {
  uint32_t dimensions = 0;
  bool hasLookup = false;        // Then the decoder computes a vector for each entry that is used.
  std::vector<uint8_t> lengths;  // Of each entry's code, in bits; 0 for an entry that is not used.
};

bool IsPast(const CodebookTotals& totals, const CodebookTotals& most) {
  return totals.entries > most.entries || totals.values > most.values;
}

// One codebook, from its sync pattern to the end of its lookup table. With `totals`, its entries
// and values are added to them, and with `most` too, it stops before the lengths of a codebook that
// takes them past it. With `book`, its lengths are kept, which the decoder takes for no more than
// kMostDecodedEntries entries.
bool WalkCodebook(BitReader& in, CodebookTotals* totals, Codebook* book = nullptr,
                  const CodebookTotals* most = nullptr) {
  if (in.Read(24) != kCodebookSync) return false;
  const uint32_t dimensions = in.Read(16);
  const uint32_t entries = in.Read(24);
  if (totals) {
    totals->entries += entries;
    totals->values += uint64_t{entries} * dimensions;
    if (most && IsPast(*totals, *most)) return in.Ok();
  }
  if (book) {
    if (entries > kMostDecodedEntries) return false;
    book->dimensions = dimensions;
    book->lengths.clear();
    book->lengths.reserve(entries);
  }
  const auto keep = [&](uint32_t length, uint32_t count) {
    if (!book) return;
    if (count == 1) {
      book->lengths.push_back(static_cast<uint8_t>(length));
    } else {
      book->lengths.insert(book->lengths.end(), count, static_cast<uint8_t>(length));
    }
  };

  constexpr int kLengthBits = 5;
  if (in.Flag()) {
    // Ordered: runs of entries, each run one bit longer than the one before.
    for (uint32_t entry = 0, length = in.Read(kLengthBits) + 1; entry < entries && in.Ok();
         ++length) {
      const uint32_t run = in.Read(std::bit_width(entries - entry));
      if (run > entries - entry || length > kLongestCode) return false;
      keep(length, run);
      entry += run;
    }
  } else if (in.Flag()) {
    // Sparse: a flag for each entry, and a length for those that are used.
    for (uint32_t entry = 0; entry < entries && in.Ok(); ++entry) {
      keep(in.Flag() ? in.Read(kLengthBits) + 1 : 0, 1);
    }
  } else if (book) {
    for (uint32_t entry = 0; entry < entries && in.Ok(); ++entry) keep(in.Read(kLengthBits) + 1, 1);
  } else {
    in.Skip(uint64_t{entries} * kLengthBits);
  }

  const uint32_t lookup = in.Read(4);
  if (book) book->hasLookup = lookup != 0;
  if (lookup == 0) return in.Ok();
  if (lookup > 2) return false;
  constexpr int kMinimumAndDeltaBits = 64;
  in.Skip(kMinimumAndDeltaBits);
  const uint32_t valueBits = in.Read(4) + 1;
  in.Flag();  // Whether the values accumulate along a vector.
  if (lookup == 1 && dimensions == 0) return false;
  const uint64_t values =
      lookup == 1 ? LatticeSide(entries, dimensions) : uint64_t{entries} * dimensions;
  // Compared first, so that a claim of more bits than there are cannot overflow.
  if (values > in.BitsLeft() / valueBits) return false;
  return in.Skip(values * valueBits);
}

// A code word, its first bit the highest of `bits`.
struct Codeword {
  uint32_t bits = 0;
  int length = 0;
};

// The code words that the decoder gives the entries of `lengths`, in their order: each takes the
// deepest branch that is still free and no deeper than its length, and frees the branches beside
// the rest of its way down. Nothing when the tree is full before they end, or when more than one
// word leaves a part of it free: the decoder refuses both.
std::optional<std::vector<Codeword>> Codewords(std::span<const uint8_t> lengths) {
  // The free branch at each depth, as its bits; there is at most one a depth.
  std::array<std::optional<uint32_t>, kLongestCode + 1> freeBranch{};
  freeBranch[0] = 0;
  std::vector<Codeword> words;
  words.reserve(lengths.size());
  for (const int length : lengths) {
    if (length == 0) continue;
    int depth = length;
    while (depth >= 0 && !freeBranch[depth]) --depth;
    if (depth < 0) return std::nullopt;
    const uint32_t branch = *std::exchange(freeBranch[depth], std::nullopt);
    for (int deeper = depth + 1; deeper <= length; ++deeper) {
      freeBranch[deeper] = static_cast<uint32_t>(uint64_t{branch} << (deeper - depth) | 1);
    }
    words.push_back({static_cast<uint32_t>(uint64_t{branch} << (kLongestCode - depth)), length});
  }
  if (words.size() > 1 && std::ranges::any_of(freeBranch, &std::optional<uint32_t>::has_value)) {
    return std::nullopt;
  }
  return words;
}

// The entries of a table `width` bits wide, and of those under it, for `words` sorted by their
// bits. A longer word goes on in a table of its own for each prefix of this width, as wide as the
// longest such word needs, and no wider than this one.
uint64_t TableEntries(std::span<Codeword> words, int width) {
  uint64_t entries = uint64_t{1} << width;
  const auto prefix = [&](const Codeword& word) { return word.bits >> (kLongestCode - width); };
  for (size_t first = 0; first < words.size();) {
    size_t end = first;
    int longest = 0;
    for (; end < words.size() && words[end].length > width &&
           prefix(words[end]) == prefix(words[first]);
         ++end) {
      longest = std::max(longest, words[end].length - width);
    }
    if (end == first) {
      ++first;
      continue;
    }
    for (Codeword& word : words.subspan(first, end - first)) {
      word.bits <<= width;
      word.length -= width;
    }
    entries += TableEntries(words.subspan(first, end - first), std::min(longest, width));
    first = end;
  }
  return entries;
}

// Sorts code words by their bits, a byte at a time from the lowest, so that a codebook of 65,536
// entries takes four passes over them rather than a comparison sort. The words of a codebook whose
// lengths never grow shorter come sorted already.
void SortByBits(std::vector<Codeword>& words) {
  if (std::ranges::is_sorted(words, {}, &Codeword::bits)) return;
  constexpr int kDigitBits = 8;
  constexpr uint32_t kDigits = 1 << kDigitBits;
  std::vector<Codeword> sorted(words.size());
  for (int shift = 0; shift < kLongestCode; shift += kDigitBits) {
    const auto digit = [&](const Codeword& word) { return word.bits >> shift & (kDigits - 1); };
    std::array<size_t, kDigits + 1> starts{};
    for (const Codeword& word : words) ++starts[digit(word) + 1];
    for (size_t at = 1; at < starts.size(); ++at) starts[at] += starts[at - 1];
    for (const Codeword& word : words) sorted[starts[digit(word)]++] = word;
    words.swap(sorted);
  }
}

// What the decoder keeps in blocks of memory.
class Holding {
 public:
  void Add(uint64_t bytes, uint64_t blocks = 1) { m_bytes += blocks * HeapBlockBytes(bytes); }
  uint64_t Bytes() const { return m_bytes; }

 private:
  uint64_t m_bytes = 0;
};

// The sizes of what FFmpeg 5.1's decoder keeps, on a 64-bit machine.
constexpr uint64_t kFloatBytes = 4;
constexpr uint64_t kTableEntryBytes = 4;
constexpr uint64_t kCodebookRecordBytes = 48;
constexpr uint64_t kFloorRecordBytes = 368;
constexpr uint64_t kFloorPointBytes = 8;
constexpr uint64_t kResidueRecordBytes = 1056;
constexpr uint64_t kMappingRecordBytes = 64;
constexpr uint64_t kModeRecordBytes = 8;

// A codebook's lookup tables. The first is 8 bits wide, or 11 when a code is longer than 24 bits,
// and their storage grows by the first one's size at a time. Gives what building them holds for a
// moment besides: the codes, sorted, for a codebook of many entries, and the tables' storage
// twice over while it grows.
uint64_t HoldCodebook(const Codebook& book, std::vector<Codeword> words, Holding& held) {
  constexpr int kLongestNarrowCode = 24;
  constexpr int kNarrowTableBits = 8;
  constexpr int kWideTableBits = 11;
  constexpr size_t kCodesSortedInPlace = 1500;
  constexpr uint64_t kSortedCodeBytes = 8;
  int longest = 0;
  for (const Codeword& word : words) longest = std::max(longest, word.length);
  const int width = longest > kLongestNarrowCode ? kWideTableBits : kNarrowTableBits;
  const uint64_t step = uint64_t{1} << width;
  SortByBits(words);
  const uint64_t tableBytes =
      (TableEntries(words, width) + step - 1) / step * step * kTableEntryBytes;
  held.Add(tableBytes);
  if (book.hasLookup && !words.empty()) held.Add(words.size() * book.dimensions * kFloatBytes);
  Holding building;
  building.Add(tableBytes);
  const size_t codes = book.lengths.size();
  if (codes > kCodesSortedInPlace) building.Add(codes * kSortedCodeBytes);
  return building.Bytes();
}

// Floors of the older type map each frequency of a block for themselves, which takes long to open
// and to decode with; the encoder writes only the newer type, a line through points.
constexpr uint32_t kLinearFloorType = 1;
// Such a floor's points are its two ends and up to 31 partitions of up to 8 more. Opening the
// decoder takes time for each pair of points of a floor, so the floors of a setup hold no more
// points in all than one full floor for each size of block.
constexpr uint32_t kMostFloorPoints = 2 * (2 + 31 * 8);

bool WalkFloor(BitReader& in, uint32_t& points, Holding& held) {
  if (in.Read(16) != kLinearFloorType) return false;
  std::array<uint32_t, 32> partitionClass{};
  const std::span partitions(partitionClass.data(), in.Read(5));
  uint32_t classes = 0;
  for (uint32_t& partition : partitions) {
    partition = in.Read(4);
    classes = std::max(classes, partition + 1);
  }
  std::array<uint32_t, 16> classDimensions{};
  for (uint32_t& dimensions : std::span(classDimensions.data(), classes)) {
    dimensions = in.Read(3) + 1;
    const uint32_t subclasses = in.Read(2);
    if (subclasses != 0) in.Skip(8);  // The master book.
    in.Skip((1 << subclasses) * 8);
  }
  in.Skip(2);  // The multiplier.
  const uint32_t rangeBits = in.Read(4);
  uint32_t floorPoints = 2;  // Both ends.
  for (const uint32_t partition : partitions) floorPoints += classDimensions[partition];
  in.Skip((floorPoints - 2) * rangeBits);
  held.Add(floorPoints * kFloorPointBytes);
  points += floorPoints;
  return in.Ok() && points <= kMostFloorPoints;
}

// What a mapping needs to know of a residue that it uses.
struct Residue {
  uint32_t type = 0;
  uint32_t end = 0;  // The value after the last that it decodes.
};

bool WalkResidue(BitReader& in, const StreamFormat& format, std::vector<Residue>& residues,
                 Holding& held) {
  const uint32_t type = in.Read(16);
  const uint32_t begin = in.Read(24);
  const uint32_t end = in.Read(24);
  const uint32_t partitionSize = in.Read(24) + 1;
  const uint32_t classifications = in.Read(6) + 1;
  in.Skip(8);  // The class book.
  int books = 0;
  for (uint32_t i = 0; i < classifications; ++i) {
    const uint32_t low = in.Read(3);
    books += std::popcount(low | (in.Flag() ? in.Read(5) << 3 : 0));
  }
  in.Skip(books * 8);
  // The class of each partition of each channel. The decoder refuses a residue that ends before it
  // begins.
  const uint64_t partitions = begin <= end ? (end - begin) / partitionSize : 0;
  held.Add(partitions * format.channels);
  residues.push_back({.type = type, .end = end});
  return in.Ok();
}

// A residue decodes the values of each channel of its submap in turn, or with the type that
// interleaves them, all of them as one. The decoder would let it run on into the values of the
// channels after them, and so decode more of each packet than a block holds.
constexpr uint32_t kInterleavedResidueType = 2;

bool ReachesPastItsBlock(const Residue& residue, const StreamFormat& format, uint32_t channels) {
  const uint32_t vectors = residue.type == kInterleavedResidueType ? channels : 1;
  return residue.end > uint64_t{format.longBlock / 2} * vectors;
}

bool WalkMapping(BitReader& in, const StreamFormat& format, std::span<const Residue> residues,
                 Holding& held) {
  if (in.Read(16) != 0) return false;  // There is one type of mapping.
  const uint32_t submaps = in.Flag() ? in.Read(4) + 1 : 1;
  if (in.Flag()) {
    // Each step couples two channels, a magnitude and an angle, in a pass over the block. They
    // differ, which the decoder does not check, and no other step couples the same two, so that
    // there are no more steps than pairs of channels.
    const uint32_t steps = in.Read(8) + 1;
    const int channelBits = std::bit_width(format.channels - 1);
    std::vector<std::pair<uint32_t, uint32_t>> coupled;
    for (uint32_t step = 0; step < steps; ++step) {
      const uint32_t magnitude = in.Read(channelBits);
      const uint32_t angle = in.Read(channelBits);
      const std::pair<uint32_t, uint32_t> pair = std::minmax(magnitude, angle);
      if (magnitude == angle || std::ranges::find(coupled, pair) != coupled.end()) return false;
      coupled.push_back(pair);
    }
    held.Add(steps, 2);
  }
  in.Skip(2);  // Reserved.
  // The channels of each submap.
  std::vector<uint32_t> channels(submaps, 0);
  if (submaps > 1) {
    for (uint32_t channel = 0; channel < format.channels; ++channel) {
      const uint32_t submap = in.Read(4);
      if (submap < submaps) ++channels[submap];
    }
    held.Add(format.channels);
  } else {
    channels[0] = format.channels;
  }
  for (const uint32_t submapChannels : channels) {
    in.Skip(8 + 8);  // Unused, and the floor.
    const uint32_t residue = in.Read(8);
    if (residue >= residues.size() ||
        ReachesPastItsBlock(residues[residue], format, submapChannels)) {
      return false;
    }
  }
  return in.Ok();
}

// What the decoder holds whatever its setup: its context with three copies of the extradata (its
// own, and those of the filter that packets pass through on their way in), the buffers of each
// channel, the transform of each block size, and the frames that it hands out.
void HoldStream(const StreamFormat& format, uint64_t setupBytes, Holding& held) {
  constexpr uint64_t kContextBytes = 8 << 10;
  constexpr uint64_t kPaddingBytes = 64;
  constexpr int kSetupCopies = 3;
  held.Add(kContextBytes);
  held.Add(setupBytes + kPaddingBytes, kSetupCopies);
  held.Add(format.longBlock / 2 * format.channels * kFloatBytes);  // A block's residues.
  held.Add(format.longBlock / 4 * format.channels * kFloatBytes);  // The overlap with the next.
  for (const uint32_t block : {format.shortBlock, format.longBlock}) {
    held.Add(block / 4 * sizeof(uint16_t));  // The order of the fast transform's outputs,
    held.Add(block / 4 * 2 * kFloatBytes);   // its scratch space,
    held.Add(block / 2 * kFloatBytes);       // and the turns around the circle.
  }
}

// A frame is half a long block at most: the one that the caller reads, and a spare in the pool.
void HoldFrames(const StreamFormat& format, Holding& held) {
  constexpr int kFramesInFlight = 2;
  held.Add(format.longBlock / 2 * kFloatBytes, kFramesInFlight * format.channels);
}

// While the codebooks are read, the decoder keeps room for the lengths, the codes and the lookup
// values of the largest codebook that it takes.
void HoldCodebookScratch(Holding& held) {
  constexpr uint64_t kLengthBytes = 1;
  constexpr uint64_t kCodeBytes = 4;
  constexpr uint64_t kLookupValueBytes = 2;
  for (const uint64_t bytes : {kLengthBytes, kCodeBytes, kLookupValueBytes}) {
    held.Add(kMostDecodedEntries * bytes);
  }
}

}  // namespace

std::optional<CodebookTotals> WeighCodebooks(ByteView codecSetup, const CodebookTotals& most) {
  const std::optional<ByteView> setup = Body(codecSetup, kSetupPacketType);
  if (!setup) return std::nullopt;
  BitReader in(*setup);
  const uint32_t codebooks = in.Read(kCodebookCountBits) + 1;
  CodebookTotals totals;
  for (uint32_t book = 0; book < codebooks && !IsPast(totals, most); ++book) {
    if (!WalkCodebook(in, &totals, nullptr, &most)) return std::nullopt;
  }
  return totals;
}

std::optional<DecoderWeight> WeighDecoder(ByteView codecSetup) {
  const std::optional<StreamFormat> format = ReadStreamFormat(codecSetup);
  const std::optional<ByteView> setup = Body(codecSetup, kSetupPacketType);
  if (!format || !setup) return std::nullopt;
  Holding held;
  HoldStream(*format, codecSetup.size(), held);

  BitReader in(*setup);
  const uint32_t codebooks = in.Read(kCodebookCountBits) + 1;
  held.Add(codebooks * kCodebookRecordBytes);
  Codebook book;
  uint64_t mostBuilding = 0;
  for (uint32_t i = 0; i < codebooks; ++i) {
    if (!WalkCodebook(in, nullptr, &book)) return std::nullopt;
    std::optional<std::vector<Codeword>> words = Codewords(book.lengths);
    if (!words) return std::nullopt;
    mostBuilding = std::max(mostBuilding, HoldCodebook(book, std::move(*words), held));
  }
  constexpr int kTimeTransformBits = 16;  // Always zero, and nothing is kept of them.
  in.Skip((in.Read(kRecordCountBits) + 1) * kTimeTransformBits);

  // Floors, residues, mappings and modes each come as a count, then that many records.
  const auto walkAll = [&](uint64_t recordBytes, const auto& walkOne) {
    const uint32_t count = in.Read(kRecordCountBits) + 1;
    held.Add(count * recordBytes);
    for (uint32_t i = 0; i < count; ++i) {
      if (!walkOne()) return false;
    }
    return true;
  };
  constexpr int kModeBits = 1 + 16 + 16 + 8;
  uint32_t floorPoints = 0;
  std::vector<Residue> residues;
  const bool walked =
      walkAll(kFloorRecordBytes, [&] { return WalkFloor(in, floorPoints, held); }) &&
      walkAll(kResidueRecordBytes, [&] { return WalkResidue(in, *format, residues, held); }) &&
      walkAll(kMappingRecordBytes, [&] { return WalkMapping(in, *format, residues, held); }) &&
      walkAll(kModeRecordBytes, [&] { return in.Skip(kModeBits); });
  const bool framed = in.Flag();
  if (!walked || !framed || !in.Ok()) return std::nullopt;

  // All that is held once it is open stays, so the scratch space and a table being built come on
  // top of it; the frames come only with the packets.
  Holding opening = held;
  HoldCodebookScratch(opening);
  HoldFrames(*format, held);
  return DecoderWeight{.playing = held.Bytes(), .opening = opening.Bytes() + mostBuilding};
}

std::optional<StreamFormat> ReadStreamFormat(ByteView codecSetup) {
  const std::optional<ByteView> body = Body(codecSetup, kIdentificationPacketType);
  if (!body) return std::nullopt;
  BitReader in(*body);
  const uint32_t version = in.Read(32);
  StreamFormat format;
  format.channels = in.Read(8);
  format.rate = in.Read(32);
  in.Skip(3 * 32);  // The bit rates, which are only hints.
  format.shortBlock = uint32_t{1} << in.Read(4);
  format.longBlock = uint32_t{1} << in.Read(4);
  const bool framed = in.Flag();
  constexpr uint32_t kSmallestBlock = 64;
  constexpr uint32_t kLargestBlock = 8192;
  if (!in.Ok() || version != 0 || !framed || format.shortBlock < kSmallestBlock ||
      format.longBlock > kLargestBlock || format.shortBlock > format.longBlock) {
    return std::nullopt;
  }
  return format;
}

}  // namespace formats
