// How long a sound bank takes to read, on the game's thread as its event group loads: the disc's
// banks, and the slowest banks that can be crafted to fill the sound pool, each against what the
// disc's music bank takes for as many bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "platform/formats/fields.h"
#include "platform/formats/sound_bank.h"
#include "tests/support/console_test.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kPool = 9'728'000;  // The game's sound pool: no bank is larger.
constexpr int kIterations = 10;

// The disc's banks by name; empty when the disc has not been built.
const std::map<std::string, formats::Bytes>& DiscBanks() {
  static const std::map<std::string, formats::Bytes> banks = [] {
    std::map<std::string, formats::Bytes> read;
    for (const char* archive : {"arc1_wii.bin", "arc2_wii.bin"}) {
      const std::filesystem::path path = test::BuiltDisc() / archive;
      if (!std::filesystem::is_regular_file(path)) return std::map<std::string, formats::Bytes>();
      for (const auto& [name, file] : test::ReadArchive(path)) {
        if (name.ends_with(".fsb")) read[name] = formats::Bytes(file.begin(), file.end());
      }
    }
    return read;
  }();
  return banks;
}

double SecondsToRead(const formats::Bytes& bank, bool* read = nullptr) {
  const Clock::time_point start = Clock::now();
  const bool wasRead = formats::ReadSoundBank(bank).has_value();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (read) *read = wasRead;
  return seconds;
}

// Writes `value` at the start of `bytes`, from its lowest byte, as the bank's fields hold numbers.
void PutNumber(std::span<uint8_t> bytes, uint32_t value) {
  for (size_t byte = 0; byte < sizeof value; ++byte) bytes[byte] = value >> 8 * byte & 0xFF;
}

// Gives `codecSetup` `variant` for the highest bit rate that its identification header gives, which
// is only a hint: a setup that no bank read before has carried, so that it is weighed anew.
void MarkSetup(std::span<uint8_t> codecSetup, uint32_t variant) {
  // The lengths of the first two headers, laced, after their count.
  size_t at = 1;
  for (int header = 0; header < 2; ++header) {
    while (codecSetup[at] == 255) ++at;
    ++at;
  }
  constexpr size_t kHighestBitRate = 16;  // After the type, the name, the version and more.
  PutNumber(codecSetup.subspan(at + kHighestBitRate), variant);
}

// The disc's music bank with a setup of its own, so that it is weighed as on the bank's first read.
formats::Bytes MusicWithSetupOfItsOwn(uint32_t variant) {
  formats::Bytes bank = DiscBanks().at("Sound/Wii/Music.fsb");
  formats::FieldReader in(bank);
  in.Text();
  for (int field = 0; field < 4; ++field) in.Number();  // The count, the rate, channels and frames.
  const formats::ByteView setup = in.View();
  const auto offset = static_cast<size_t>(setup.data() - bank.data());
  MarkSetup(std::span(bank).subspan(offset, setup.size()), variant);
  return bank;
}

// The disc's music bank, read in seconds per byte, the median of many reads: as on its first read,
// when its setup is weighed, and again.
struct MusicReads {
  double first = 0;
  double again = 0;
};

MusicReads MusicSecondsPerByte() {
  constexpr int kReads = 31;
  const auto median = [](std::vector<double> seconds) {
    std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
    return seconds[seconds.size() / 2];
  };
  std::vector<double> first;
  std::vector<double> again;
  static uint32_t variant = 0;
  for (int read = 0; read < kReads; ++read) {
    first.push_back(SecondsToRead(MusicWithSetupOfItsOwn(++variant)));
    again.push_back(SecondsToRead(DiscBanks().at("Sound/Wii/Music.fsb")));
  }
  const auto bytes = static_cast<double>(DiscBanks().at("Sound/Wii/Music.fsb").size());
  return {.first = median(first) / bytes, .again = median(again) / bytes};
}

// Reads the banks that `make(iteration)` gives, in turn, as one iteration, and says how long the
// median iteration took against the music bank's median for as many bytes, as first read and read
// again, and whether they were read.
void Read(benchmark::State& state,
          const std::function<std::vector<formats::Bytes>(int iteration)>& make) {
  if (DiscBanks().empty()) return state.SkipWithError("the disc has not been built");
  size_t bytes = 0;
  bool read = true;
  std::vector<double> iterations;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<formats::Bytes> banks = make(static_cast<int>(iterations.size()));
    state.ResumeTiming();
    double seconds = 0;
    bytes = 0;
    for (const formats::Bytes& bank : banks) {
      bool wasRead = false;
      seconds += SecondsToRead(bank, &wasRead);
      read = read && wasRead;
      bytes += bank.size();
    }
    state.SetIterationTime(seconds);
    iterations.push_back(seconds);
  }
  const double first = iterations.front();
  std::ranges::nth_element(iterations, iterations.begin() + iterations.size() / 2);
  const double median = iterations[iterations.size() / 2];
  const MusicReads music = MusicSecondsPerByte();
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["read"] = read;
  state.counters["first_ms"] = first * 1e3;
  state.counters["vs_music_again"] = median / (music.again * static_cast<double>(bytes));
  state.counters["vs_music_first"] = median / (music.first * static_cast<double>(bytes));
}

// The same banks at each iteration, the one of `name` or, without one, all of them: the first
// iteration finds their setups unweighed.
void ReadDiscBanks(benchmark::State& state, const char* name) {
  std::vector<formats::Bytes> banks;
  for (const auto& [bankName, bank] : DiscBanks()) {
    if (!name || bankName == name) banks.push_back(bank);
  }
  if (banks.empty()) return state.SkipWithError("the disc has not been built");
  Read(state, [&](int) { return banks; });
}

// Samples of frame-less packets of a byte, as many as fill the pool, each with the next of `setups`
// round and round.
formats::Bytes Filling(const std::vector<formats::Bytes>& setups, uint32_t packets = 1) {
  formats::FieldWriter out;
  out.Text(formats::FieldReader(formats::WriteSoundBank({})).Text());
  out.Number(0);
  formats::Bytes bank = out.Take();
  const size_t countAt = bank.size() - sizeof(uint32_t);
  std::vector<formats::Bytes> samples;
  for (const formats::Bytes& setup : setups) {
    const formats::StreamFormat format = formats::ReadStreamFormat(setup).value();
    formats::FieldWriter sample;
    sample.Number(format.rate);
    sample.Number(format.channels);
    sample.Number(0);
    sample.Block(setup);
    sample.Number(packets);
    constexpr uint8_t kSilence[] = {0};
    for (uint32_t packet = 0; packet < packets; ++packet) sample.Block(kSilence);
    samples.push_back(sample.Take());
  }
  uint32_t count = 0;
  for (;; ++count) {
    const formats::Bytes& sample = samples[count % samples.size()];
    if (bank.size() + sample.size() > kPool) break;
    bank.insert(bank.end(), sample.begin(), sample.end());
  }
  PutNumber(std::span(bank).subspan(countAt), count);
  return bank;
}

// Mono at the `which`-th of 17 rates.
formats::StreamFormat MonoFormat(size_t which) {
  constexpr size_t kRates = 17;
  return {.channels = 1,
          .rate = static_cast<uint32_t>(8000 + which % kRates * 2000),
          .shortBlock = 256,
          .longBlock = 2048};
}

// A setup of one codebook, marked with `variant`.
formats::Bytes OneCodebook(const test::CraftedCodebook& book, size_t rate, uint32_t variant) {
  formats::Bytes setup =
      test::CodecSetup(MonoFormat(rate), test::SetupHeader({.codebooks = {book}}));
  MarkSetup(setup, variant);
  return setup;
}

// The most entries that a sample may have, in lengths written as a single run: a few bytes.
const test::CraftedCodebook kHeavy = {.lengths = std::vector<uint8_t>(65536, 16)};
// As many entries, all but two of them unused, so that their lengths are a flag each.
const test::CraftedCodebook kSparse = [] {
  test::CraftedCodebook book = {.lengths = std::vector<uint8_t>(65536, 0)};
  book.lengths.front() = book.lengths.back() = 1;
  return book;
}();
const test::CraftedCodebook kSmallest = {.lengths = {1, 1}};

// Codebooks of kDeepBookEntries each, of codes from 1 to 32 bits in a shuffled order, as many as
// the decoder's bound lets through: the slowest to weigh for their entries that were found, since
// their words must be sorted and their tables run deep. Their lengths take five bits an entry.
constexpr size_t kDeepBookEntries = 256;
std::vector<test::CraftedCodebook> DeepCodebooks() {
  constexpr uint8_t kChainedLengths = 24;  // One code of each length up to this,
  test::CraftedCodebook book;
  for (uint8_t length = 1; length <= kChainedLengths; ++length) book.lengths.push_back(length);
  // then what the longest of them leaves free, filled by codes of 31 and 32 bits.
  constexpr size_t kOf31Bits = 24;
  book.lengths.insert(book.lengths.end(), kOf31Bits, 31);
  book.lengths.resize(kDeepBookEntries, 32);
  uint32_t state = 1;
  for (size_t entry = book.lengths.size() - 1; entry > 0; --entry) {
    state = state * 1664525 + 1013904223;
    std::swap(book.lengths[entry], book.lengths[(state >> 8) % (entry + 1)]);
  }
  std::vector<test::CraftedCodebook> books = {book};
  while (formats::WeighDecoder(
             test::CodecSetup(MonoFormat(0), test::SetupHeader({.codebooks = books})))
             .value()
             .Most() <= formats::kMaxDecoderBytes) {
    books.push_back(book);
  }
  books.pop_back();
  return books;
}

// `count` setups of DeepCodebooks, each at a rate of its own, marked with `variant`.
std::vector<formats::Bytes> DeepSetups(size_t count, uint32_t variant) {
  static const std::vector<test::CraftedCodebook> books = DeepCodebooks();
  std::vector<formats::Bytes> setups;
  for (size_t setup = 0; setup < count; ++setup) {
    setups.push_back(test::CodecSetup(MonoFormat(setup), test::SetupHeader({.codebooks = books})));
    MarkSetup(setups.back(), variant);
  }
  return setups;
}

// The crafted banks are made afresh for each iteration, of setups that no bank before has carried.
void Crafted(benchmark::State& state, formats::Bytes (*make)(uint32_t variant)) {
  Read(state, [&](int iteration) { return std::vector<formats::Bytes>{make(iteration + 1)}; });
}

// `count` setups of `book`, each at a rate of its own but for the 17th, whose bit rate differs.
std::vector<formats::Bytes> Setups(const test::CraftedCodebook& book, size_t count,
                                   uint32_t variant) {
  std::vector<formats::Bytes> setups;
  for (size_t setup = 0; setup < count; ++setup) {
    setups.push_back(OneCodebook(book, setup, variant + static_cast<uint32_t>(setup / 17)));
  }
  return setups;
}

formats::Bytes IdenticalHeavySetups(uint32_t variant) {
  return Filling(Setups(kHeavy, 1, variant));
}
// The most different ones that a bank may carry, and each sample after them with one of those.
constexpr size_t kMostHeavySetups = formats::kMaxBankCodebookEntries / 65536;
formats::Bytes DistinctHeavySetups(uint32_t variant) {
  return Filling(Setups(kHeavy, kMostHeavySetups, variant));
}
// One more than a bank may carry: it is refused as the first sample of that one comes, before it is
// weighed.
formats::Bytes TooManyHeavySetups(uint32_t variant) {
  return Filling(Setups(kHeavy, kMostHeavySetups + 1, variant));
}
formats::Bytes DistinctSparseSetups(uint32_t variant) {
  return Filling(Setups(kSparse, kMostHeavySetups, variant));
}
// As many of the smallest as a bank may carry.
formats::Bytes DistinctSmallestSetups(uint32_t variant) {
  return Filling(Setups(kSmallest, formats::kMaxBankCodecSetups, variant));
}
// As many as a bank may carry, each carried by as many samples.
formats::Bytes DistinctDeepSetups(uint32_t variant) {
  const size_t entries = DeepCodebooks().size() * kDeepBookEntries;
  return Filling(DeepSetups(
      std::min(formats::kMaxBankCodecSetups, formats::kMaxBankCodebookEntries / entries), variant));
}
formats::Bytes ManySmallSamples(uint32_t variant) { return Filling(Setups(kSmallest, 1, variant)); }
// Packets of a byte, as many as fill the pool, in a single sample. Each takes five bytes: its
// length, then its byte.
formats::Bytes OneBytePackets(uint32_t variant) {
  constexpr uint32_t kPackets = (kPool - 200) / 5;
  return Filling(Setups(kSmallest, 1, variant), kPackets);
}

#define BANK_BENCHMARK(name, ...) \
  BENCHMARK_CAPTURE(__VA_ARGS__)  \
      ->Name("SoundBank/" name)   \
      ->UseManualTime()           \
      ->Iterations(kIterations)   \
      ->Unit(benchmark::kMillisecond)

BANK_BENCHMARK("DiscMusic", ReadDiscBanks, Music, "Sound/Wii/Music.fsb");
BANK_BENCHMARK("DiscCrowds", ReadDiscBanks, Crowds, "Sound/Wii/Crowds.fsb");
BANK_BENCHMARK("DiscFE", ReadDiscBanks, FE, "Sound/Wii/FE.fsb");
BANK_BENCHMARK("DiscAll", ReadDiscBanks, All, nullptr);
BANK_BENCHMARK("IdenticalHeavySetups", Crafted, IdenticalHeavySetups, IdenticalHeavySetups);
BANK_BENCHMARK("DistinctHeavySetups", Crafted, DistinctHeavySetups, DistinctHeavySetups);
BANK_BENCHMARK("TooManyHeavySetups", Crafted, TooManyHeavySetups, TooManyHeavySetups);
BANK_BENCHMARK("DistinctSparseSetups", Crafted, DistinctSparseSetups, DistinctSparseSetups);
BANK_BENCHMARK("DistinctDeepSetups", Crafted, DistinctDeepSetups, DistinctDeepSetups);
BANK_BENCHMARK("DistinctSmallestSetups", Crafted, DistinctSmallestSetups, DistinctSmallestSetups);
BANK_BENCHMARK("ManySmallSamples", Crafted, ManySmallSamples, ManySmallSamples);
BANK_BENCHMARK("OneBytePackets", Crafted, OneBytePackets, OneBytePackets);

}  // namespace
