// What a bank is charged as it loads: all that its samples may come to hold once they have started,
// and nothing more is held than that.

#include <algorithm>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/audio/test_speaker.h"
#include "platform/formats/event_project.h"
#include "platform/formats/sound_bank.h"
#include "platform/os.h"
#include "tests/support/console_test.h"
#include "tests/support/media.h"
#include "tests/support/sound_library.h"
#include "tests/support/vorbis_setups.h"

namespace {

using test::kSoundPool;
using test::SoundLibraryFiles;

class SoundBudgetTest : public test::ConsoleTest {
 protected:
  static constexpr size_t kDecoderHolds = 1 << 20;  // Less than a heavy sample's decoder holds.

  // A second of tone, at a rate that makes its packets few; heavy once it starts, unless light.
  static test::LooseSample Tone(bool heavy = true) {
    test::LooseSample sample = test::LooseSampleOf(test::Tone(test::hertz::kSting, 1, 16000));
    if (heavy) {
      const test::CraftedSetup setup = {.codebooks = test::SpreadCodebooks(10)};
      sample.codecSetup = test::WithSetupHeader(sample.codecSetup, test::SetupHeader(setup));
    }
    return sample;
  }

  static std::vector<test::LooseSample> Copies(const test::LooseSample& sample, size_t count) {
    return std::vector<test::LooseSample>(count, sample);
  }

  // Starts the sound library with a group for each of `banks`, each of one event of its name that
  // takes the next of its bank's samples at each start, as many of them at once as the channels.
  FMOD::EventSystem* Start(const std::map<std::string, std::vector<test::LooseSample>>& banks,
                           int channels = 40) {
    formats::EventProject project;
    for (const auto& [name, samples] : banks) {
      formats::EventLayer layer{.samples = {}, .loops = true};
      for (uint32_t sample = 0; sample < samples.size(); ++sample) layer.samples.push_back(sample);
      project.push_back(
          {.path = name,
           .bank = name + ".fsb",
           .events = {{.name = name, .maxPlaybacks = static_cast<uint32_t>(channels)}}});
      project.back().events.back().layers.push_back(layer);
      SoundLibraryFiles()[std::string(test::kSoundFolder) + "/" + name + ".fsb"] =
          test::LooseBank(samples);
    }
    SoundLibraryFiles()[std::string(test::kSoundFolder) + "/project"] =
        formats::WriteEventProject(project);
    FMOD::EventSystem* system = test::StartSoundLibrary(channels);
    EXPECT_EQ(system->load("project"), FMOD_OK);
    return system;
  }

  static FMOD::EventGroup* Group(FMOD::EventSystem* system, const char* name) {
    return test::GroupOf(system, name);
  }

  static FMOD_RESULT StartEvent(FMOD::EventSystem* system, const char* name,
                                FMOD::Event** started = nullptr) {
    return test::StartEvent(system, name, name, started);
  }

  static uint64_t ChargeOf(const std::vector<test::LooseSample>& samples) {
    return formats::HeldBytes(formats::ReadSoundBank(test::LooseBank(samples)).value());
  }
};

// In each bank one part of what its samples hold comes to most of it, so that the charge would fall
// short were that part left out of it.
TEST_F(SoundBudgetTest, ABankHoldsNoMoreOnceAllOfItsSamplesHaveStartedThanItWasCharged) {
  constexpr size_t kHeavy = 40;
  test::LooseSample manyPackets = Tone(false);
  manyPackets.packets.resize(kSoundPool / 2 / 5, {0});  // Each is a byte, behind its length.

  // Samples of no frames, which never open a decoder, each with its own copy of a large setup.
  test::LooseSample largeSetup = Tone(false);
  largeSetup.frames = 0;
  largeSetup.packets.clear();
  largeSetup.codecSetup = test::WithVendor(largeSetup.codecSetup, std::string(64 << 10, 'v'));

  // Packets of a byte that claim as many frames as they may decode to: room for all their values is
  // made at the first block.
  constexpr uint32_t kLongFrames = 8 << 20;
  test::LooseSample longSample = Tone(false);
  const uint32_t framesPerPacket = formats::ReadStreamFormat(longSample.codecSetup)->longBlock / 2;
  longSample.packets.resize(kLongFrames / framesPerPacket + 1, {0});
  longSample.frames = kLongFrames;

  using Share = uint64_t (*)(const formats::PackedSample&);
  const struct {
    const char* most;  // Of what the samples hold, which names their group,
    Share share;       // and how much of it each holds, at least.
    std::vector<test::LooseSample> samples;
  } kBanks[] = {
      {"decoders", [](const auto& sample) { return sample.decoderBytes; }, Copies(Tone(), kHeavy)},
      {"packets", [](const auto& sample) { return sample.packets.HeldBytes(); }, {manyPackets}},
      {"codec setups", [](const auto& sample) { return uint64_t{sample.codecSetup.size()}; },
       Copies(largeSetup, 32)},
      {"decoded values",
       [](const auto& sample) { return formats::DecodedBytes(sample); },
       {longSample}},
  };
  std::map<std::string, std::vector<test::LooseSample>> groups;
  for (const auto& bank : kBanks) groups[bank.most] = bank.samples;
  // Each bank's events stop once it has been measured, which frees their channels for the next.
  FMOD::EventSystem* system = Start(groups, /*channels=*/kHeavy);
  // The playbacks that start the samples hold a little, as the project was charged.
  const uint64_t playbacks = test::SoundHeld(system);

  // The mixer decodes what it records, with room for all of a sample's values at its first block;
  // what it has recorded is let go before each measure.
  platform::audio::StartRecording();
  const auto heldNow = [] {
    platform::audio::TakeRecording();
    return test::HostBytesInUse();
  };
  for (const auto& [most, share, samples] : kBanks) {
    const size_t before = heldNow();
    ASSERT_EQ(Group(system, most)->loadEventData(), FMOD_OK) << most;
    std::vector<FMOD::Event*> started(samples.size());
    for (FMOD::Event*& event : started) {
      ASSERT_EQ(StartEvent(system, most, &event), FMOD_OK) << most;
    }
    // The mixer catches up with the console's clock a block at a time. Once it has recorded a block
    // after the starts, each of them has decoded its first.
    constexpr int kMostFrames = 600;  // Ten seconds.
    platform::audio::TakeRecording();
    bool mixed = false;
    for (int frame = 0; frame < kMostFrames && !mixed; ++frame) {
      VIWaitForRetrace();
      mixed = !platform::audio::TakeRecording().empty();
    }
    ASSERT_TRUE(mixed) << most;
    const size_t held = std::max(heldNow(), before) - before;
    for (FMOD::Event* event : started) event->stop(true);

    const std::vector<formats::PackedSample> bank =
        formats::ReadSoundBank(test::LooseBank(samples)).value();
    const uint64_t charge = formats::HeldBytes(bank);
    uint64_t shareOfMost = 0;
    for (const formats::PackedSample& sample : bank) shareOfMost += share(sample);
    EXPECT_LE(held, charge + playbacks) << most;
    EXPECT_GT(held, charge - std::min(charge, shareOfMost))
        << "were its " << most << " not charged";
  }
}

// Samples of no frames and the smallest setup hold little but their records and their places in
// the bank's list, and those are charged too.
TEST_F(SoundBudgetTest, ABankOfManySmallSamplesHoldsNoMoreThanItWasCharged) {
  constexpr formats::StreamFormat kFormat = {
      .channels = 1, .rate = 16000, .shortBlock = 256, .longBlock = 2048};
  const test::LooseSample small = {
      .rate = kFormat.rate,
      .channels = kFormat.channels,
      .codecSetup = test::CodecSetup(kFormat, {.codebooks = {{.lengths = {1, 1}}}}),
      .packets = {}};
  const std::vector<test::LooseSample> samples = Copies(small, 20'000);
  FMOD::EventSystem* system = Start({{"A", samples}});

  const size_t before = test::HostBytesInUse();
  ASSERT_EQ(Group(system, "A")->loadEventData(), FMOD_OK);
  const size_t held = std::max(test::HostBytesInUse(), before) - before;
  const std::vector<formats::PackedSample> bank =
      formats::ReadSoundBank(test::LooseBank(samples)).value();
  uint64_t setups = 0;
  for (const formats::PackedSample& sample : bank) setups += sample.codecSetup.capacity();
  EXPECT_LE(held, formats::HeldBytes(bank));
  EXPECT_GT(held, 2 * setups) << "the records are most of it";
}

// The reader remembers its verdicts on the setups that it weighed lately, for the banks after them.
// What that holds is charged to no bank, so a large setup is not remembered.
TEST_F(SoundBudgetTest, BanksOfLargeSetupsHoldNothingOnceTheyAreLetGo) {
  constexpr size_t kLarge = 256 << 10;
  const test::LooseSample tone = Tone(false);
  const size_t before = test::HostBytesInUse();
  for (size_t bank = 0; bank < formats::kMaxBankCodecSetups; ++bank) {
    test::LooseSample sample = tone;
    sample.codecSetup =
        test::WithVendor(tone.codecSetup, std::string(kLarge, static_cast<char>('a' + bank)));
    ASSERT_TRUE(formats::ReadSoundBank(test::LooseBank({&sample, 1}))) << bank;
  }
  EXPECT_LT(std::max(test::HostBytesInUse(), before) - before, kLarge) << "not even one of them";
}

TEST_F(SoundBudgetTest, ABankThatWouldHoldMoreThanTheGameMayIsRefusedAndNamed) {
  // Only the decoders take it beyond: the values are some 8 MB.
  const size_t samples = formats::kMaxHeldSoundBytes / kDecoderHolds;
  const std::vector<test::LooseSample> heavy = Copies(Tone(), samples);
  ASSERT_LT(test::LooseBank(heavy).size(), size_t{kSoundPool});
  ASSERT_GT(ChargeOf(heavy), formats::kMaxHeldSoundBytes);
  FMOD::EventSystem* system = Start({{"A", heavy}, {"B", Copies(Tone(false), samples)}});

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Group(system, "A")->loadEventData(), FMOD_ERR_MEMORY);
  EXPECT_EQ(Group(system, "B")->loadEventData(), FMOD_OK) << "light, its samples load";
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("A.fsb"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("B.fsb"), std::string::npos) << errors;
}

// A file is charged to the pool before it is read; once it cannot be read or is refused, it is
// charged no more.
TEST_F(SoundBudgetTest, ARefusedBankOrProjectGivesBackItsShareOfThePool) {
  // Each fits the pool, but no two of them.
  constexpr size_t kPacketsEach = kSoundPool / 2 / 5;
  const auto filling = [&](test::LooseSample sample) {
    sample.packets.resize(kPacketsEach, {0});
    return sample;
  };
  test::LooseSample damaged = filling(Tone(false));
  damaged.packets.back().clear();
  const size_t heavyCount = formats::kMaxHeldSoundBytes / kDecoderHolds;
  std::vector<test::LooseSample> tooHeavy = Copies(Tone(), heavyCount);
  tooHeavy.push_back(filling(Tone(false)));
  const test::LooseSample fine = filling(Tone(false));
  SoundLibraryFiles()["sound/damaged project"] = formats::Bytes(kSoundPool / 2 + 1, 0xFF);
  FMOD::EventSystem* system =
      Start({{"A", {damaged}}, {"B", tooHeavy}, {"C", {fine}}, {"D", {fine}}, {"E", {fine}}});
  test::MakeUnreadable("sound/D.fsb");
  for (const auto& [name, file] : SoundLibraryFiles())
    ASSERT_LT(file.size(), size_t{kSoundPool}) << name;
  for (const char* name : {"sound/A.fsb", "sound/B.fsb", "sound/D.fsb", "sound/damaged project"}) {
    ASSERT_GT(SoundLibraryFiles().at(name).size() + SoundLibraryFiles().at("sound/E.fsb").size(),
              size_t{kSoundPool})
        << name;
  }

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(system->load("damaged project"), FMOD_ERR_FORMAT);
  EXPECT_EQ(Group(system, "A")->loadEventData(), FMOD_ERR_FORMAT);
  EXPECT_EQ(Group(system, "B")->loadEventData(), FMOD_ERR_MEMORY);
  EXPECT_EQ(Group(system, "D")->loadEventData(), FMOD_ERR_FILE_EOF);
  EXPECT_EQ(Group(system, "E")->loadEventData(), FMOD_OK);
  ::testing::internal::GetCapturedStderr();
}

// A bank may hold no samples, and is charged to the pool once however often its group loads.
TEST_F(SoundBudgetTest, ABankOfNoSamplesIsChargedToThePoolOnce) {
  test::LooseSample filling = Tone(false);
  filling.packets.resize(kSoundPool / 2 / 5, {0});
  FMOD::EventSystem* system = Start({{"A", {}}, {"B", {filling}}});
  // What follows its samples is not read, but it is resident all the same.
  formats::Bytes& empty = SoundLibraryFiles().at("sound/A.fsb");
  empty.resize(kSoundPool / 3);
  ASSERT_GT(empty.size() * 2 + SoundLibraryFiles().at("sound/B.fsb").size(), size_t{kSoundPool});

  EXPECT_EQ(Group(system, "A")->loadEventData(), FMOD_OK);
  EXPECT_EQ(Group(system, "A")->loadEventData(), FMOD_OK);
  EXPECT_EQ(Group(system, "B")->loadEventData(), FMOD_OK);
}

// Neither opens a decoder that would never be taken.
TEST_F(SoundBudgetTest, NoDecoderOpensForASampleOfNoFramesNorForAStartRefusedAChannel) {
  test::LooseSample empty = Tone();
  empty.frames = 0;
  FMOD::EventSystem* system =
      Start({{"A", {Tone(false)}}, {"B", {empty}}, {"C", {Tone()}}}, /*channels=*/1);
  for (const char* group : {"A", "B", "C"}) {
    ASSERT_EQ(Group(system, group)->loadEventData(), FMOD_OK);
  }

  size_t before = test::HostBytesInUse();
  FMOD::Event* started = nullptr;
  EXPECT_EQ(StartEvent(system, "B", &started), FMOD_OK);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "of no frames";
  started->stop(true);

  EXPECT_EQ(StartEvent(system, "A"), FMOD_OK);
  before = test::HostBytesInUse();
  EXPECT_EQ(StartEvent(system, "C"), FMOD_ERR_CHANNEL_ALLOC);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "an event refused a channel";

  // A stream of the heavy sample, as the voices and the music play.
  FMOD::System* sounds = nullptr;
  system->getSystemObject(&sounds);
  FMOD::Sound* stream = test::CreateStream(system, SoundLibraryFiles().at("sound/C.fsb"));
  ASSERT_NE(stream, nullptr);
  FMOD::Channel* channel = nullptr;
  before = test::HostBytesInUse();
  EXPECT_EQ(sounds->playSound(stream, false, &channel), FMOD_ERR_CHANNEL_ALLOC);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "a stream refused a channel";
}

}  // namespace
