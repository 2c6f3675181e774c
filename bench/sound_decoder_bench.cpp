// What a sound's decoder holds, and what opening it and its first decode take, for the disc's
// heaviest codec setup and for crafted ones that the reader lets through: the heaviest, the slowest
// to open and the busiest to decode that were found. The mixer may spend a quarter of the device's
// buffer of 10.7 ms; the decoder opens before, on the game's thread.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/formats/ffmpeg.h"
#include "platform/formats/sound_bank.h"
#include "tests/support/console_test.h"
#include "tests/support/crafted_sounds.h"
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

// A crafted sample as the reader takes it; nothing when it refuses it.
std::optional<formats::PackedSample> Read(const test::LooseSample& sample) {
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
    // Opening also makes room for the sample's values, which is not the decoder's.
    held = test::HostBytesInUse() - before - formats::OwnBlockBytes(formats::DecodedBytes(*packed));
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
  return Read(
      test::CraftedSample(kMono, test::SpreadSetupWeighing(kMono, formats::kMaxDecoderBytes)));
}

std::optional<formats::PackedSample> SlowestToOpen() { return Read(test::SlowestToOpen()); }

std::optional<formats::PackedSample> BusiestPackets() {
  return Read(test::BusiestPacketsOf(test::kLongBlocks));
}

// The same of the shortest blocks, with the longest beside them, which the packets' bound follows:
// the first decode then reads as many packets as give the mixer's first block.
std::optional<formats::PackedSample> BusiestShortPackets() {
  return Read(
      test::BusiestPacketsOf({.channels = 2, .rate = 48000, .shortBlock = 64, .longBlock = 8192}));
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
