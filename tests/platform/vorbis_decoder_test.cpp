// What FFmpeg's decoder takes from the host while it opens a codec setup, against what the setup is
// weighed at, and what a sample does with a frame of other channels than its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/ffmpeg.h"
#include "platform/formats/sound_bank.h"
#include "platform/formats/vorbis_setup.h"
#include "tests/support/crafted_sounds.h"
#include "tests/support/host_peak.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using formats::StreamFormat;

constexpr StreamFormat kMono = {.channels = 1, .rate = 48000, .shortBlock = 256, .longBlock = 2048};
constexpr StreamFormat kStereo = {
    .channels = 2, .rate = 48000, .shortBlock = 256, .longBlock = 2048};
const test::CraftedCodebook kSmallestCodebook = {.lengths = {1, 1}};

formats::Bytes Crafted(const StreamFormat& format, const test::CraftedSetup& setup) {
  return test::CodecSetup(format, test::SetupHeader(setup));
}

// `seconds` of a tone in each of `channels`, written to a bank and read back.
formats::PackedSample Encoded(int rate, int channels, float seconds, float quality = 5) {
  const formats::Pcm tone = test::Tone(1000, seconds, rate);
  formats::Pcm sound{.rate = rate, .channels = channels, .samples = {}};
  for (const float value : tone.samples) sound.samples.insert(sound.samples.end(), channels, value);
  return formats::ReadSoundBank(formats::WriteSoundBank({&sound, 1}, quality)).value().at(0);
}

// The most that the decoder holds at any moment from before its context is made until it is
// open, as the allocator counts it. Nothing when it refuses the setup.
std::optional<size_t> HeldWhileOpening(const formats::Bytes& codecSetup) {
  const AVCodec* vorbis = avcodec_find_decoder(AV_CODEC_ID_VORBIS);
  const test::HostPeak peak;
  const formats::ffmpeg::Owned<AVCodecContext> codec(avcodec_alloc_context3(vorbis));
  codec->extradata =
      static_cast<uint8_t*>(av_mallocz(codecSetup.size() + AV_INPUT_BUFFER_PADDING_SIZE));
  codec->extradata_size = static_cast<int>(codecSetup.size());
  std::ranges::copy(codecSetup, codec->extradata);
  if (avcodec_open2(codec.get(), vorbis, nullptr) < 0) return std::nullopt;
  return peak.Most();
}

TEST(VorbisDecoder, WhileItOpensItHoldsNoMoreThanItsSetupWeighsNorMuchLess) {
  struct Setup {
    std::string what;
    formats::Bytes codecSetup;
  };
  std::vector<Setup> setups;
  // Every setup that the encoder makes.
  constexpr int kRates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
  constexpr int kHighestQuality = 10;
  for (const int rate : kRates) {
    for (const int channels : {1, 2}) {
      for (int quality = 0; quality <= kHighestQuality; ++quality) {
        setups.push_back({std::to_string(channels) + " channels at " + std::to_string(rate) +
                              " Hz, quality " + std::to_string(quality),
                          Encoded(rate, channels, 0.1f, quality).codecSetup});
      }
    }
  }
  const StreamFormat longBlocks = {
      .channels = 2, .rate = 48000, .shortBlock = 8192, .longBlock = 8192};
  const StreamFormat shortBlocks = {.channels = 1, .rate = 8000, .shortBlock = 64, .longBlock = 64};
  const test::CraftedCodebook vectors = {
      .lengths = std::vector<uint8_t>(16384, 14), .dimensions = 16, .lookup = true};
  test::CraftedCodebook sparse = test::SpreadCodebooks(1).at(0);
  sparse.lengths.resize(65536);
  const std::pair<const char*, formats::Bytes> kCrafted[] = {
      {"the smallest setup", Crafted(shortBlocks, {.codebooks = {kSmallestCodebook}})},
      {"the smallest setup, with long blocks",
       Crafted(longBlocks, {.codebooks = {kSmallestCodebook}})},
      {"a spread codebook", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(1)})},
      {"16 spread codebooks", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(16)})},
      {"256 spread codebooks", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(256)})},
      {"spread codebooks at the bound",
       test::SpreadSetupWeighing(kMono, formats::kMaxDecoderBytes)},
      {"a spread codebook among 65,536 entries", Crafted(kMono, {.codebooks = {sparse}})},
      {"a codebook of 16,384 vectors", Crafted(kMono, {.codebooks = {vectors}})},
      {"63 residues of 65,535 partitions",
       Crafted(kStereo,
               {.codebooks = {kSmallestCodebook}, .residues = test::SpareResidues(63, 65535)})},
  };
  for (const auto& [what, codecSetup] : kCrafted) setups.push_back({what, codecSetup});

  // Whatever FFmpeg sets up once, for the first decoder that it opens, is not the setup's.
  ASSERT_TRUE(HeldWhileOpening(setups.front().codecSetup));
  // The figure counts every table that grows as held twice, and all that the decoder keeps on top
  // of the scratch space, though some of it comes only once that has gone.
  constexpr uint64_t kSlack = 64 << 10;
  for (const auto& [what, codecSetup] : setups) {
    const std::optional<formats::DecoderWeight> weight = formats::WeighDecoder(codecSetup);
    const std::optional<size_t> held = HeldWhileOpening(codecSetup);
    ASSERT_TRUE(weight && held) << what;
    EXPECT_GE(weight->opening, *held) << what;
    EXPECT_LE(weight->opening, *held + *held / 4 + kSlack) << what;
  }
}

// The decoder copies each packet as it takes it, with some padding, and lets the copy go once it
// has decoded it, which the sample's decoder is charged for beside what it holds as it plays. The
// largest packets that the reader lets through are those of the longest blocks.
TEST(VorbisDecoder, WhileItDecodesItHoldsNoMoreThanItIsCharged) {
  const test::LooseSample loose = test::BusiestPacketsOf(test::kLongBlocks);
  const formats::PackedSample packed =
      formats::ReadSoundBank(test::LooseBank({&loose, 1})).value().at(0);
  const formats::DecoderWeight weight = formats::WeighDecoder(packed.codecSetup).value();
  formats::Sample sample(packed);
  sample.OpenDecoder();
  sample.DecodeUpTo(1);  // Which also makes room for all of its values.

  const test::HostPeak peak;
  sample.DecodeUpTo(sample.Frames() - 1);  // The last would let the decoder go.
  EXPECT_LE(peak.Most(), packed.decoderBytes - weight.playing);
  EXPECT_GT(peak.Most(), packed.packets.Largest()) << "a packet is copied";
}

// The identification, comment and setup headers of a codec setup, each behind its length in laced
// form but the last.
std::array<formats::Bytes, 3> Headers(const formats::Bytes& codecSetup) {
  size_t at = 1;
  size_t lengths[2] = {};
  for (size_t& length : lengths) {
    while (codecSetup.at(at) == 255) length += codecSetup.at(at++);
    length += codecSetup.at(at++);
  }
  const auto first = codecSetup.begin() + static_cast<ptrdiff_t>(at);
  const auto second = first + static_cast<ptrdiff_t>(lengths[0]);
  const auto third = second + static_cast<ptrdiff_t>(lengths[1]);
  return {formats::Bytes(first, second), formats::Bytes(second, third),
          formats::Bytes(third, codecSetup.end())};
}

// The sample's next packet.
void AddPacket(formats::PackedSample& sample, formats::ByteView packet) {
  ASSERT_TRUE(sample.packets.Add(packet));
}

// The reader lets no header through among a sample's packets, but were one to come, the decoder
// would take on its channels. A frame of other channels than the sample's, whether fewer, which
// would have it read a channel that is not there, or more, is damage: what follows is silence.
TEST(VorbisDecoder, AFrameOfOtherChannelsThanTheSamplesIsNotMixedIn) {
  for (const uint32_t channels : {1u, 2u}) {
    const uint32_t other = 3 - channels;
    SCOPED_TRACE(testing::Message()
                 << "a sample of " << channels << " channels, frames of " << other);
    const formats::PackedSample own = Encoded(48000, static_cast<int>(channels), 1);
    const formats::PackedSample foreign = Encoded(48000, static_cast<int>(other), 1);
    const size_t kept = own.packets.size() / 2;
    // The first half of the sample alone, and the same followed by a stream of other channels.
    formats::PackedSample half = own;
    half.packets = {};
    for (size_t i = 0; i < kept; ++i) AddPacket(half, own.packets[i]);
    formats::PackedSample switched = half;
    const std::array<formats::Bytes, 3> headers = Headers(foreign.codecSetup);
    AddPacket(switched, headers[0]);
    AddPacket(switched, headers[2]);
    for (const auto& packet : foreign.packets) AddPacket(switched, packet);

    formats::Sample expected(half);
    formats::Sample sample(switched);
    const std::span<const int16_t> heard = expected.DecodeUpTo(own.frames);
    ASSERT_GT(std::ranges::count_if(heard, [](int16_t value) { return value != 0; }), 0);
    EXPECT_TRUE(std::ranges::equal(sample.DecodeUpTo(own.frames), heard));
  }
}

}  // namespace
