// What the decoder holds for a codec setup, against what the setup is weighed at, and which setups
// a sound bank may carry.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/formats/ffmpeg.h"
#include "platform/formats/sound_bank.h"
#include "platform/formats/vorbis_setup.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

constexpr formats::StreamFormat kMono = {
    .channels = 1, .rate = 48000, .shortBlock = 256, .longBlock = 2048};
constexpr formats::StreamFormat kStereo = {
    .channels = 2, .rate = 48000, .shortBlock = 256, .longBlock = 2048};
// Two codes of one bit each, 0 and 1, use up the whole code: 1/2 + 1/2 = 1.
const test::CraftedCodebook kSmallestCodebook = {.lengths = {1, 1}};

formats::Bytes Crafted(const formats::StreamFormat& format, const test::CraftedSetup& setup) {
  return test::CodecSetup(format, setup);
}

// A second of loud bursts with quiet between them, so that the encoder uses blocks of both sizes.
formats::Pcm Bursts(int rate, int channels) {
  constexpr int kBursts = 4;
  formats::Pcm sound{.rate = rate, .channels = channels, .samples = {}};
  for (int frame = 0; frame < rate; ++frame) {
    // Integer division cuts the second into eight equal stretches, even ones loud. At 8,000 Hz
    // frames 0 to 999 give 0 and are loud, and frames 1,000 to 1,999 give 1 and are quiet.
    const float level = frame * 2 * kBursts / rate % 2 == 0 ? 0.5f : 0.01f;
    for (int channel = 0; channel < channels; ++channel) {
      // The second channel has twice the pitch of the first, so the two are not copies of each
      // other.
      sound.samples.push_back(level * std::sin(0.05f * static_cast<float>(frame * (channel + 1))));
    }
  }
  return sound;
}

// Gathers setups from the encoder and crafted ones into one list, then compares for each the
// weight that WeighDecoder works out from the setup alone with the memory that HeldByDecoder
// measures.
TEST(VorbisSetup, TheDecoderHoldsNoMoreThanItsSetupWeighsNorMuchLess) {
  struct Setup {
    std::string what;
    formats::Bytes codecSetup;
    // What the decoder is given once it has opened the setup.
    std::vector<formats::Bytes> packets;
  };
  std::vector<Setup> setups;

  // Every setup that the encoder makes, decoded to its end.
  constexpr int kRates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
  constexpr int kHighestQuality = 10;
  uint64_t heaviestEncoded = 0;
  // 7 rates, 2 channel counts and 11 qualities make 154 setups.
  for (const int rate : kRates) {
    for (const int channels : {1, 2}) {
      for (int quality = 0; quality <= kHighestQuality; ++quality) {
        const formats::Pcm sound = Bursts(rate, channels);
        formats::PackedSample sample =
            formats::ReadSoundBank(formats::WriteSoundBank({&sound, 1}, quality)).value().at(0);
        // The setup has to be weighed here, before it is moved into the list below.
        heaviestEncoded =
            std::max(heaviestEncoded, formats::WeighDecoder(sample.codecSetup).value().Most());
        // The sample goes away at the end of this pass and its packets are seen through views, so
        // the list needs copies of its own.
        std::vector<formats::Bytes> packets;
        for (const formats::ByteView packet : sample.packets) {
          packets.emplace_back(packet.begin(), packet.end());
        }
        setups.push_back({std::to_string(channels) + " channels at " + std::to_string(rate) +
                              " Hz, quality " + std::to_string(quality),
                          std::move(sample.codecSetup), std::move(packets)});
      }
    }
  }
  // Most of it is the scratch space that any setup opens with.
  EXPECT_LT(heaviestEncoded * 2, formats::kMaxDecoderBytes) << "well below the bound";

  // 16,384 codes of 14 bits just fill the code, as 2^14 = 16,384.
  const test::CraftedCodebook vectors = {
      .lengths = std::vector<uint8_t>(16384, 14), .dimensions = 16, .lookup = true};
  const formats::StreamFormat longBlocks = {
      .channels = 2, .rate = 48000, .shortBlock = 8192, .longBlock = 8192};
  const formats::StreamFormat shortBlocks = {
      .channels = 1, .rate = 8000, .shortBlock = 64, .longBlock = 64};
  // These go straight to the weighing and the decoder without passing through a bank, so the list
  // can hold setups that ReadSoundBank refuses, such as the 256 spread codebooks.
  const std::pair<const char*, formats::Bytes> kCrafted[] = {
      {"a spread codebook", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(1)})},
      {"16 spread codebooks", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(16)})},
      {"256 spread codebooks", Crafted(kStereo, {.codebooks = test::SpreadCodebooks(256)})},
      {"codebooks of 262,144 vectors in all", Crafted(kStereo, {.codebooks = {vectors, vectors}})},
      {"floors of as many points as a setup may have",
       Crafted(longBlocks,
               {.codebooks = {kSmallestCodebook}, .floors = {test::kFullFloor, test::kFullFloor}})},
      {"codebooks of 24,576 codes of 32 bits",
       Crafted(longBlocks, {.codebooks = {test::DeepCodebook(24576), test::DeepCodebook(24576)}})},
      {"63 residues of 65,535 partitions",
       Crafted(kStereo,
               {.codebooks = {kSmallestCodebook}, .residues = test::SpareResidues(63, 65535)})},
      {"the smallest setup, with long blocks",
       Crafted(longBlocks, {.codebooks = {kSmallestCodebook}})},
      {"the smallest setup, with short blocks",
       Crafted(shortBlocks, {.codebooks = {kSmallestCodebook}})},
      {"a codebook of one code of 32 bits", Crafted(kMono, {.codebooks = {{.lengths = {32}}}})},
  };
  // A few packets of one byte, which is enough for the decoder to take on its frames.
  const std::vector<formats::Bytes> packets(4, formats::Bytes{0});
  // The crafted setups share the same four packets, since only their setups matter here.
  for (const auto& [what, codecSetup] : kCrafted) setups.push_back({what, codecSetup, packets});

  // What the allocator adds to each block, and the decoder's own small blocks, vary.
  constexpr uint64_t kSlack = 64 << 10;
  for (const auto& [what, codecSetup, packets] : setups) {
    const std::optional<formats::DecoderWeight> weight = formats::WeighDecoder(codecSetup);
    const std::optional<size_t> held = test::HeldByDecoder(codecSetup, packets);
    // Both must hold a value before they are read below, so a setup that can't be weighed or
    // opened stops the test under its name.
    ASSERT_TRUE(weight && held) << what;
    // The weight may not fall short of what is held, or a decoder could pass the bound on paper
    // and exceed it in memory.
    EXPECT_GE(weight->playing, *held) << what;
    // Nor may it be far too high, which would refuse setups that fit. For 1,000,000 bytes held the
    // weight may reach 1,000,000 + 250,000 + 65,536 = 1,315,536.
    EXPECT_LE(weight->playing, *held + *held / 4 + kSlack) << what;
  }
}

// First makes sure that the two setups on either side of the bound weigh what they should, then
// puts each setup of a table into an otherwise ordinary bank and checks whether ReadSoundBank
// takes it.
TEST(VorbisSetup, ABankIsReadOnlyIfItsSetupSuitsTheSampleAndItsDecoderStaysWithinTheBound) {
  const formats::Bytes atTheBound = test::SpreadSetupWeighing(kMono, formats::kMaxDecoderBytes);
  // An exact match is needed, because the table below relies on this setup being the heaviest that
  // is read and on the next, one byte more, being refused.
  ASSERT_EQ(formats::WeighDecoder(atTheBound).value().Most(), formats::kMaxDecoderBytes);
  const std::vector<formats::Bytes> packets(4, formats::Bytes{0});
  EXPECT_LE(test::HeldByDecoder(atTheBound, packets).value(), formats::kMaxDecoderBytes);
  const formats::Bytes justOver = test::SpreadSetupWeighing(kMono, formats::kMaxDecoderBytes + 1);
  ASSERT_EQ(formats::WeighDecoder(justOver).value().Most(), formats::kMaxDecoderBytes + 1);

  const test::CraftedSetup smallest = {.codebooks = {kSmallestCodebook}};
  // Builds the smallest setup with the given residues. A long block of 2,048 carries 1,024 values
  // a channel, so a residue of one channel may end at 1,024 but not at 1,025. One that interleaves
  // two channels may end at 2,048, unless its submap has only one of them.
  const auto withResidues = [&](std::vector<test::CraftedResidue> residues, uint32_t submaps = 1) {
    return test::CraftedSetup{
        .codebooks = {kSmallestCodebook}, .residues = std::move(residues), .submaps = submaps};
  };
  // Each row differs from a setup that is read in as little as possible, so that its outcome can
  // be put down to one rule. For the code lengths that rule is a sum of one: {1, 2} gives 1/2 +
  // 1/4 = 3/4 and leaves codes unused, while {1, 1, 1} gives 3/2 and has too many.
  const struct {
    const char* what;
    formats::Bytes codecSetup;
    // Whether the bank is expected to be read.
    bool read;
    // The channels of the sample that the setup is put into, which may differ from those of the
    // setup itself: the stereo stream is refused because it meets a sample of one channel.
    int channels = 1;
  } kSetups[] = {
      {"the smallest setup", Crafted(kMono, smallest), true},
      {"a decoder that holds as much as the bound", atTheBound, true},
      {"one that holds a byte more", justOver, false},
      {"256 spread codebooks", Crafted(kMono, {.codebooks = test::SpreadCodebooks(256)}), false},
      {"lengths that leave part of the code unused",
       Crafted(kMono, {.codebooks = {{.lengths = {1, 2}}}}), false},
      {"lengths that overfill it", Crafted(kMono, {.codebooks = {{.lengths = {1, 1, 1}}}}), false},
      // With the smallest blocks its decoder would weigh little, so only its channels refuse it.
      {"a stream of 255 channels",
       Crafted({.channels = 255, .rate = 48000, .shortBlock = 64, .longBlock = 64}, smallest),
       false},
      {"a stereo stream", Crafted(kStereo, smallest), false},
      {"a stream of another rate",
       Crafted({.channels = 1, .rate = 44100, .shortBlock = 256, .longBlock = 2048}, smallest),
       false},

      // What would take the decoder long to open or to decode a packet with.
      {"a floor of the older type",
       Crafted(kMono, {.codebooks = {kSmallestCodebook}, .lowOrderFloors = 1}), false},
      {"floors of as many points as a full one for each size of block",
       Crafted(kMono,
               {.codebooks = {kSmallestCodebook}, .floors = {test::kFullFloor, test::kFullFloor}}),
       true},
      {"those and one more of its two ends alone",
       Crafted(kMono, {.codebooks = {kSmallestCodebook},
                       .floors = {test::kFullFloor, test::kFullFloor, {}}}),
       false},
      {"a residue that ends with its channel's block",
       Crafted(kMono, withResidues({{.type = 1, .end = kMono.longBlock / 2}})), true},
      {"one that goes a value past it",
       Crafted(kMono, withResidues({{.type = 1, .end = kMono.longBlock / 2 + 1}})), false},
      {"a residue that interleaves two channels and ends with their blocks",
       Crafted(kStereo, withResidues({{.type = 2, .end = kStereo.longBlock}})), true, 2},
      {"the same for a submap of one channel",
       Crafted(kStereo, withResidues({{.type = 2, .end = kStereo.longBlock}, {}}, 2)), false, 2},
      {"two channels coupled",
       Crafted(kStereo, {.codebooks = {kSmallestCodebook}, .couplingSteps = 1}), true, 2},
      {"coupled twice", Crafted(kStereo, {.codebooks = {kSmallestCodebook}, .couplingSteps = 2}),
       false, 2},
      {"a channel coupled with itself",
       Crafted(kMono, {.codebooks = {kSmallestCodebook}, .couplingSteps = 1}), false},
  };
  // A tone of one channel at 48 kHz, and bursts of two.
  const formats::Pcm tone = test::Tone(440, 0.3f);
  const formats::Pcm stereo = Bursts(48000, 2);
  for (const auto& [what, codecSetup, read, channels] : kSetups) {
    // A frame a packet, which any block size allows, so that only the setup can refuse it.
    const formats::Pcm& sound = channels == 2 ? stereo : tone;
    // The sound is encoded as usual and its setup swapped before the bank is put together. The
    // packets stay those of the encoder.
    const std::string bank = test::RepackedBankFile(sound, [&](test::LooseSample& sample) {
      sample.codecSetup = codecSetup;
      // The first packet of a Vorbis stream yields no sound, as it only gives the next one
      // something to overlap with. Ten packets thus claim 9 frames.
      sample.frames = sample.packets.size() - 1;
    });
    // Only a view of the string, which has to outlive the reading.
    const formats::ByteView bytes(reinterpret_cast<const uint8_t*>(bank.data()), bank.size());
    EXPECT_EQ(formats::ReadSoundBank(bytes).has_value(), read) << what;
  }
}

}  // namespace
