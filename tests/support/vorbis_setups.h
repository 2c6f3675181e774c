// Vorbis codec setups written field by field, to give the decoder what the encoder never would,
// and ways to see how much of the host's memory the decoder keeps for one.
#pragma once

#include <optional>
#include <span>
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

// The rest of the setup is as small as it can be, but for what is asked of it here.
struct CraftedSetup {
  std::vector<CraftedCodebook> codebooks;
  int lowOrderFloors = 0;  // Floors of the older type, which map every frequency of a block.
  // Residues beside the one that the mapping uses, which the decoder keeps all the same, with a
  // class for each of their partitions in each channel.
  int spareResidues = 0;
  uint32_t partitions = 0;
};

// The setup header: the third of a codec setup's headers.
formats::Bytes SetupHeader(const CraftedSetup& setup);
// A codec setup for a stream of `format`.
formats::Bytes CodecSetup(const formats::StreamFormat& format, const formats::Bytes& setupHeader);
// `codecSetup` with its setup header replaced.
formats::Bytes WithSetupHeader(formats::Bytes codecSetup, const formats::Bytes& setupHeader);

// `count` codebooks of lengths from 1 to 32 bits, spread so that the decoder builds as many tables
// as it takes for one: the first 11 bits wide, with one of 2,048 entries under each of 15 of its
// prefixes. With more, a table would start beyond where the one above it can point.
std::vector<CraftedCodebook> SpreadCodebooks(int count);

// A setup of spread codebooks and a spare residue, whose partitions in each channel bring the
// decoder's weight to `weight`, to the byte for a single channel. The decoder takes up to 65,535
// partitions.
formats::Bytes SpreadSetupWeighing(const formats::StreamFormat& format, uint64_t weight);

// The bytes of the host's memory that are in use, as the allocator counts them.
size_t HostBytesInUse();

// The most that FFmpeg's decoder holds, from before it opens `codecSetup` to after it has decoded
// `packets`. Nothing when it refuses the setup.
std::optional<size_t> HeldByDecoder(const formats::Bytes& codecSetup,
                                    std::span<const formats::Bytes> packets = {});

}  // namespace test
