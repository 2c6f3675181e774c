#include "tests/support/crafted_sounds.h"

#include "platform/formats/sound_bank.h"
#include "tests/support/vorbis_setups.h"

namespace test {

LooseSample CraftedSample(const formats::StreamFormat& format, formats::Bytes codecSetup,
                          const formats::Bytes& packet) {
  const uint32_t framesPerPacket = format.shortBlock / 2;
  return {.rate = format.rate,
          .channels = format.channels,
          .frames = format.rate / framesPerPacket * framesPerPacket,
          .codecSetup = std::move(codecSetup),
          .packets = std::vector(format.rate / framesPerPacket + 1, packet)};
}

// With floors of the newer type only: as many floor points as it takes, and as many codebooks of
// 512 codes of 9 bits, each with a vector of 4 values, as the bound lets through, which come near
// the most entries that it takes. Fewer codebooks of more entries, or of longer vectors, were
// nearly as slow, as were one block size or one channel; floors of other orders, residues of many
// partitions and spread codebooks were quicker.
LooseSample SlowestToOpen() {
  const CraftedCodebook book = {
      .lengths = std::vector<uint8_t>(512, 9), .dimensions = 4, .lookup = true};
  const auto setup = [&](int codebooks) {
    return CodecSetup(kLongBlocks, {.codebooks = std::vector(codebooks, book),
                                    .floors = {kFullFloor, kFullFloor}});
  };
  int codebooks = 1;
  while (formats::WeighDecoder(setup(codebooks + 1)).value().Most() <= formats::kMaxDecoderBytes) {
    ++codebooks;
  }
  return CraftedSample(kLongBlocks, setup(codebooks));
}

// Both channels, every value decoded in all 8 passes, one value a partition, each with a code of
// one bit, over two codebooks, in packets as large as the reader lets through, which is more than
// those codes need. Before packets were bounded by the values that they decode to, codes of 32 bits
// in packets of 300 kB were the slowest; within the bound, codes of 2, 4 or 8 bits, and vectors of
// 8 values, were quicker.
LooseSample BusiestPacketsOf(const formats::StreamFormat& format) {
  constexpr uint32_t kBooks = 2;
  constexpr uint32_t kPasses = 8;
  const CraftedCodebook oneBit = {.lengths = {1, 1}, .dimensions = 1, .lookup = true};
  const CraftedSetup setup = {
      .codebooks = std::vector(kBooks, oneBit),
      .floors = {kFullFloor},
      .residues = {{.type = 1, .end = format.longBlock / 2, .passes = kPasses, .books = kBooks}},
      .couplingSteps = 1};
  const formats::Bytes codecSetup = CodecSetup(format, setup);
  // A packet may take as many bytes as the values that it decodes to.
  const size_t largest = format.longBlock / 2 * format.channels * sizeof(int16_t);
  return CraftedSample(format, codecSetup, BusiestPacket(setup, format.channels, largest));
}

}  // namespace test
