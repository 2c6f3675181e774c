// What a sound's decoder holds, and what opening it and its first decode take, for the disc's
// heaviest codec setup and for crafted ones that the reader lets through: the heaviest, the slowest
// to open and the busiest to decode that were found. The mixer may spend a quarter of the device's
// buffer of 10.7 ms; the decoder opens before, on the game's thread.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/formats/ffmpeg.h"
#include "platform/formats/sound_bank.h"
#include "tests/support/console_test.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using Clock = std::chrono::steady_clock;

// The most that the mixer asks of a sample in its first block.
constexpr uint32_t kFirstBlockFrames = 256 + 4;

// The sample of the built disc whose decoder weighs most; nothing when the disc is not built.
std::optional<formats::PackedSample> DiscsHeaviest() {
  std::optional<formats::PackedSample> heaviest;
  uint64_t mostWeighed = 0;
  for (const char* archive : {"arc1_wii.bin", "arc2_wii.bin"}) {
    const std::filesystem::path path = test::BuiltDisc() / archive;
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    for (const auto& [name, file] : test::ReadArchive(path)) {
      if (!name.ends_with(".fsb")) continue;
      const formats::ByteView bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
      std::optional<std::vector<formats::PackedSample>> bank = formats::ReadSoundBank(bytes);
      if (!bank) continue;
      for (formats::PackedSample& sample : *bank) {
        const uint64_t weight = formats::WeighDecoder(sample.codecSetup).value().Most();
        if (weight > mostWeighed) {
          mostWeighed = weight;
          heaviest = std::move(sample);
        }
      }
    }
  }
  return heaviest;
}

// A second of a crafted stream in packets of `packet`, which give a block each, as the reader takes
// it; nothing when it refuses it.
std::optional<formats::PackedSample> Crafted(const formats::StreamFormat& format,
                                             formats::Bytes codecSetup,
                                             const formats::Bytes& packet = {0}) {
  const uint32_t framesPerPacket = format.shortBlock / 2;
  const test::LooseSample sample = {
      .rate = format.rate,
      .channels = format.channels,
      .frames = format.rate / framesPerPacket * framesPerPacket,
      .codecSetup = std::move(codecSetup),
      .packets = std::vector(format.rate / framesPerPacket + 1, packet)};
  std::optional<std::vector<formats::PackedSample>> bank =
      formats::ReadSoundBank(test::LooseBank({&sample, 1}));
  if (!bank) return std::nullopt;
  return std::move(bank->at(0));
}

constexpr formats::StreamFormat kMono = {
    .channels = 1, .rate = 48000, .shortBlock = 256, .longBlock = 2048};

// The sample comes from a function, so that only its own run reads the disc.
void OpenAndDecode(benchmark::State& state, std::optional<formats::PackedSample> (*make)()) {
  const std::optional<formats::PackedSample> packed = make();
  if (!packed) return state.SkipWithError("the disc has not been built, or the reader refuses it");
  double openSeconds = 0;
  double decodeSeconds = 0;
  size_t held = 0;
  for (auto _ : state) {
    formats::Sample sample(*packed);
    const size_t before = test::HostBytesInUse();
    const Clock::time_point start = Clock::now();
    sample.OpenDecoder();
    const Clock::time_point opened = Clock::now();
    held = test::HostBytesInUse() - before;
    sample.DecodeUpTo(kFirstBlockFrames);
    const Clock::time_point decoded = Clock::now();
    openSeconds += std::chrono::duration<double>(opened - start).count();
    decodeSeconds += std::chrono::duration<double>(decoded - opened).count();
    state.SetIterationTime(std::chrono::duration<double>(decoded - start).count());
  }
  const auto perIteration = [&](double seconds) {
    constexpr double kMilliseconds = 1000;
    return benchmark::Counter(seconds * kMilliseconds, benchmark::Counter::kAvgIterations);
  };
  constexpr double kKiB = 1024;
  state.counters["open_ms"] = perIteration(openSeconds);
  state.counters["first_decode_ms"] = perIteration(decodeSeconds);
  state.counters["held_KiB"] = static_cast<double>(held) / kKiB;
  const formats::DecoderWeight weight = formats::WeighDecoder(packed->codecSetup).value();
  state.counters["weight_KiB"] = static_cast<double>(weight.playing) / kKiB;
  state.counters["opening_weight_KiB"] = static_cast<double>(weight.opening) / kKiB;
}

std::optional<formats::PackedSample> AtTheBound() {
  return Crafted(kMono, test::SpreadSetupWeighing(kMono, formats::kMaxDecoderBytes));
}

// Stereo, with blocks of 8,192 frames only: the longest.
constexpr formats::StreamFormat kLongBlocks = {
    .channels = 2, .rate = 48000, .shortBlock = 8192, .longBlock = 8192};

// Of the setups that the reader lets through, with floors of the newer type only, the slowest to
// open that were found: as many floor points as it takes, and as many codebooks of 512 codes of 9
// bits, each with a vector of 4 values, as the bound lets through, which come near the most entries
// that it takes. Fewer codebooks of more entries, or of longer vectors, were nearly as slow, as
// were one block size or one channel; floors of other orders, residues of many partitions and
// spread codebooks were quicker.
std::optional<formats::PackedSample> SlowestToOpen() {
  const test::CraftedCodebook book = {
      .lengths = std::vector<uint8_t>(512, 9), .dimensions = 4, .lookup = true};
  const auto setup = [&](int codebooks) {
    return test::CodecSetup(kLongBlocks, {.codebooks = std::vector(codebooks, book),
                                          .floors = {test::kFullFloor, test::kFullFloor}});
  };
  int codebooks = 1;
  while (formats::WeighDecoder(setup(codebooks + 1)).value().Most() <= formats::kMaxDecoderBytes) {
    ++codebooks;
  }
  return Crafted(kLongBlocks, setup(codebooks));
}

// Packets that ask the most of the decoder that were found: of the longest blocks and both
// channels, every value decoded in all 8 passes, one value a partition, each with a code of one
// bit, over two codebooks, in packets as large as the reader lets through, which is more than those
// codes need. Before packets were bounded by the values that they decode to, codes of 32 bits in
// packets of 300 kB were the slowest; within the bound, codes of 2, 4 or 8 bits, and vectors of 8
// values, were quicker.
std::optional<formats::PackedSample> BusiestPacketsOf(const formats::StreamFormat& format) {
  constexpr uint32_t kBooks = 2;
  constexpr uint32_t kPasses = 8;
  const test::CraftedCodebook oneBit = {.lengths = {1, 1}, .dimensions = 1, .lookup = true};
  const test::CraftedSetup setup = {
      .codebooks = std::vector(kBooks, oneBit),
      .floors = {test::kFullFloor},
      .residues = {{.type = 1, .end = format.longBlock / 2, .passes = kPasses, .books = kBooks}},
      .couplingSteps = 1};
  const formats::Bytes codecSetup = test::CodecSetup(format, setup);
  // A packet may take as many bytes as the values that it decodes to.
  const size_t largest = format.longBlock / 2 * format.channels * sizeof(int16_t);
  return Crafted(format, codecSetup, test::BusiestPacket(setup, format.channels, largest));
}

std::optional<formats::PackedSample> BusiestPackets() { return BusiestPacketsOf(kLongBlocks); }

// The same of the shortest blocks, with the longest beside them, which the packets' bound follows:
// the first decode then reads as many packets as give the mixer's first block.
std::optional<formats::PackedSample> BusiestShortPackets() {
  return BusiestPacketsOf({.channels = 2, .rate = 48000, .shortBlock = 64, .longBlock = 8192});
}

constexpr int kIterations = 50;

#define DECODER_BENCHMARK(name, make)          \
  BENCHMARK_CAPTURE(OpenAndDecode, name, make) \
      ->Name("SoundDecoder/" #name)            \
      ->UseManualTime()                        \
      ->Iterations(kIterations)                \
      ->Unit(benchmark::kMillisecond)

DECODER_BENCHMARK(DiscsHeaviest, DiscsHeaviest);
DECODER_BENCHMARK(SpreadCodebooksAtTheBound, AtTheBound);
DECODER_BENCHMARK(SlowestToOpen, SlowestToOpen);
DECODER_BENCHMARK(BusiestPackets, BusiestPackets);
DECODER_BENCHMARK(BusiestShortPackets, BusiestShortPackets);

}  // namespace
