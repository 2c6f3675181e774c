// Vorbis codec setups written field by field, to give the decoder what the encoder never would,
// and ways to see how much of the host's memory the decoder keeps for one.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/formats/bytes.h"
#include "platform/formats/vorbis_setup.h"

namespace test {

// Fields packed from the lowest bit of each byte up, as a codec setup holds them.
class BitWriter {
 public:
  BitWriter& Put(uint32_t value, int bits);
  formats::Bytes Take() { return std::move(m_bytes); }

 private:
  formats::Bytes m_bytes;
  int m_bits = 0;
};

struct CraftedCodebook {
  std::vector<uint8_t> lengths;  // Of each entry's code, in bits; 0 for an entry that is not used.
  uint32_t dimensions = 1;
  // A lookup table of the fewest values that it may have, each one bit long.
  bool lookup = false;
};

// A floor of the newer type: a line through points. Both ends are points, and the others are spread
// over the first 256 frequencies of a block in an order that the decoder is slowest to sort of
// those tried, so a floor of partitions is for long blocks of 512 frames or more.
struct CraftedFloor {
  uint32_t partitions = 0;  // Of the other points, up to 31; partition p is of class p % classes.
  uint32_t classes = 1;     // Up to 16.
  uint32_t dimensions = 1;  // The points of each partition, up to 8.
  // Up to 3: a code of the first codebook picks, for each point, one of 2 to the power of this many
  // books, all of them the first codebook too. Without subclasses each point has the first
  // codebook.
  uint32_t subclasses = 0;
};
// As many points as a floor may have.
inline constexpr CraftedFloor kFullFloor = {
    .partitions = 31, .classes = 16, .dimensions = 8, .subclasses = 3};

// A residue whose partitions each decode their values in `passes`, whatever their class: in pass p
// with the codebook book + p % books. It reads the classes of its partitions with `classBook`.
struct CraftedResidue {
  uint32_t type = 0;
  uint32_t begin = 0;
  uint32_t end = 0;
  uint32_t partitionSize = 1;
  uint32_t classifications = 1;  // Up to 64.
  uint32_t passes = 0;           // Up to 8.
  uint32_t classBook = 0;
  uint32_t book = 0;
  uint32_t books = 1;
};

// The rest of the setup is as small as it can be, but for what is asked of it here. There is one
// mapping and one mode, of short blocks.
struct CraftedSetup {
  std::vector<CraftedCodebook> codebooks;
  // Floors of the older type, which come before the others, so that the mapping uses one.
  int lowOrderFloors = 0;
  std::vector<CraftedFloor> floors = std::vector<CraftedFloor>(1);
  // The mapping uses the first; the decoder keeps the others all the same, with a class for each of
  // their partitions in each channel.
  std::vector<CraftedResidue> residues = std::vector<CraftedResidue>(1);
  // Steps of the mapping, each coupling the first two channels. The setup is then for two channels
  // or more.
  uint32_t couplingSteps = 0;
  // Submap i has floor i and residue i, or the last of them. Each of the first `submaps` channels
  // has the submap of its number, and the rest the last one. The setup is then for that many
  // channels or more.
  uint32_t submaps = 1;
};

// The residue that the mapping uses, of no partitions, and `count` more of `partitions` each.
std::vector<CraftedResidue> SpareResidues(int count, uint32_t partitions);

// The setup header: the third of a codec setup's headers, for a stream of `channels`.
formats::Bytes SetupHeader(const CraftedSetup& setup, uint32_t channels = 1);
// A codec setup for a stream of `format`.
formats::Bytes CodecSetup(const formats::StreamFormat& format, const formats::Bytes& setupHeader);
// The same, with the setup header of `setup`.
formats::Bytes CodecSetup(const formats::StreamFormat& format, const CraftedSetup& setup);
// `codecSetup` with its setup header replaced.
formats::Bytes WithSetupHeader(formats::Bytes codecSetup, const formats::Bytes& setupHeader);
// `codecSetup` with a comment header that names `vendor` as its encoder. The decoder reads none of
// it, so a setup may be made as large as a test likes and weigh no more than the copies of it that
// a decoder keeps.
formats::Bytes WithVendor(const formats::Bytes& codecSetup, std::string_view vendor);

// `count` codebooks of lengths from 1 to 32 bits, spread so that the decoder builds as many tables
// as it takes for one: the first 11 bits wide, with one of 2,048 entries under each of 15 of its
// prefixes. With more, a table would start beyond where the one above it can point.
std::vector<CraftedCodebook> SpreadCodebooks(int count);

// A setup of spread codebooks and a spare residue, whose partitions in each channel bring the
// decoder's weight to `weight`, to the byte for a single channel. The decoder takes up to 65,535
// partitions.
formats::Bytes SpreadSetupWeighing(const formats::StreamFormat& format, uint64_t weight);

// A codebook of one dimension, with a lookup table, whose first `deepCodes` entries have codes of
// 32 bits, and the rest the shortest codes that fill the tree. The decoder walks its tables three
// deep for each such code; it takes 24,576 of them but not 30,000, when a table would start beyond
// where the one above it can point.
CraftedCodebook DeepCodebook(uint32_t deepCodes);

// A packet of `bytes` that has the decoder do all that `setup` lets one packet ask of it: no
// channel is silent, every point of each floor is read, and every partition of each residue is
// decoded in each of its passes. Its floors are of the first code of the first codebook, and the
// rest is of the first codebook's longest codes, in a scattered order; every codebook that a
// residue uses has the same lengths. The residues read codes for as long as they decode, and past
// the end of the packet the decoder stops.
formats::Bytes BusiestPacket(const CraftedSetup& setup, uint32_t channels, size_t bytes);

// The bytes of the host's memory that are in use, as the allocator counts them.
size_t HostBytesInUse();

// The most that FFmpeg's decoder holds, from before it opens `codecSetup` to after it has decoded
// `packets`. Nothing when it refuses the setup.
std::optional<size_t> HeldByDecoder(const formats::Bytes& codecSetup,
                                    std::span<const formats::Bytes> packets = {});

}  // namespace test
