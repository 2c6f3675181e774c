// The sound layer, the music and the crowd, judged by what comes out of the speaker.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/memory/heaps.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"
#include "platform/formats/vorbis_setup.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using namespace test::hertz;
using test::Listen;
using test::Recording;
using test::RunMediaFrames;

// The banks are compressed, so a tone's level is not exact.
constexpr float kSlack = 0.04f;

formats::ByteView AsBytes(const std::string& file) {
  return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

// The bank of `sound` with `extraPackets` packets of one byte after its own, and a claim of 8,192
// frames for each packet.
std::string BankClaimingMoreThanItHolds(const formats::Pcm& sound, int extraPackets) {
  return test::RepackedBankFile(sound, [&](test::LooseSample& sample) {
    sample.packets.resize(sample.packets.size() + extraPackets, {0});
    sample.frames = sample.packets.size() * 8192;
  });
}

// A packet of the encoder's own silence, at `sound`'s rate and channels: a byte or two.
formats::Bytes SilentPacket(const formats::Pcm& sound) {
  const formats::Pcm second = {sound.rate, sound.channels,
                               std::vector<float>(size_t(sound.rate) * sound.channels)};
  const formats::Bytes bank = formats::WriteSoundBank({&second, 1});
  const formats::PackedSample sample = formats::ReadSoundBank(bank).value().at(0);
  const formats::ByteView packet = sample.packets[sample.packets.size() / 2];
  return {packet.begin(), packet.end()};
}

// The frames that one packet of `sample` can decode to.
uint64_t HalfLongBlock(const auto& sample) {
  return formats::ReadStreamFormat(sample.codecSetup).value().longBlock / 2;
}

// The bank of `sound` with `packets` copies of `silence` after its own packets, and a claim of
// `frames(sample)`.
std::string WithSilence(const formats::Pcm& sound, size_t packets,
                        const std::function<uint64_t(const test::LooseSample&)>& frames,
                        const formats::Bytes& silence) {
  return test::RepackedBankFile(sound, [&](test::LooseSample& sample) {
    sample.packets.resize(sample.packets.size() + packets, silence);
    sample.frames = static_cast<uint32_t>(frames(sample));
  });
}

// The bank of `sound` followed by silence, as long as it must be for its sample to decode to
// `bytes` in all.
std::string DecodingTo(const formats::Pcm& sound, uint64_t bytes) {
  const formats::PackedSample packed =
      formats::ReadSoundBank(AsBytes(test::BankFile(sound))).value().at(0);
  const uint64_t frames = bytes / sizeof(int16_t) / sound.channels - HalfLongBlock(packed);
  return WithSilence(
      sound, frames / HalfLongBlock(packed), [&](const test::LooseSample&) { return frames; },
      SilentPacket(sound));
}

struct Codebooks {
  int count;
  uint32_t dimensions;
  bool lookup;
};

// `setup` with its setup header replaced by one of `books`, each of 16,384 entries. With its lookup
// table a codebook takes 20 bytes: its lengths are one run, and the table holds a single value.
formats::Bytes WithCodebooks(formats::Bytes setup, Codebooks books) {
  constexpr uint32_t kEntries = 16384;
  constexpr uint8_t kLength = 14;  // The length that fills the tree.
  const test::CraftedCodebook book{.lengths = std::vector<uint8_t>(kEntries, kLength),
                                   .dimensions = books.dimensions,
                                   .lookup = books.lookup};
  return test::WithSetupHeader(std::move(setup),
                               test::SetupHeader({.codebooks = std::vector(books.count, book)}));
}

std::string BankWithCodebooks(const formats::Pcm& sound, Codebooks books) {
  return test::RepackedBankFile(sound, [&](test::LooseSample& sample) {
    sample.codecSetup = WithCodebooks(sample.codecSetup, books);
  });
}

// Some 300 MB for the decoder to build, from 5 kB.
constexpr Codebooks kHugeCodebooks = {256, 16, true};

class SoundTest : public test::ConsoleTest {
 protected:
  // With a voice, the UI's events and the first music in banks that `damage` makes of their
  // tones, each of those banks is named and stays silent, and the rest play as usual.
  void ExpectNamedAndNotPlayed(const std::function<std::string(const formats::Pcm&)>& damage) {
    ::testing::internal::CaptureStderr();
    Start({{"Sound/Wii/OrvikVO/Poz.fsb", damage(test::Tone(OfVoice(DanceSound::VO_Poz), 2))},
           {"Sound/Wii/UI.fsb", damage(test::Tone(kSting, 0.3f))},
           {"Sound/Wii/MusicVO.fsb", damage(test::Tone(kFirstMusic, 8, 16000))}});
    MusicManager::loadMusic();
    EXPECT_EQ(test::TakeReports("mMusicSound"), 1);
    EXPECT_EQ(DanceSound::play(DanceSound::VO_Poz), nullptr);
    EXPECT_EQ(DanceSound::play(DanceSound::UI_ScoreSting), nullptr);
    const Recording sound = Listen(30);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    for (const char* name : {"OrvikVO/Poz.fsb", "UI.fsb", "MusicVO.fsb"}) {
      EXPECT_NE(errors.find(name), std::string::npos) << name << " in:\n" << errors;
    }
    for (const float tone : {OfVoice(DanceSound::VO_Poz), kSting, kFirstMusic}) {
      EXPECT_EQ(sound.Level(tone), 0) << tone;
    }
    EXPECT_NE(DanceSound::play(DanceSound::VO_VerraLin), nullptr) << "the other banks are as usual";
  }

  // Each of `files` takes the place of the usual file of its name.
  void Start(const test::Files& files = {}) {
    InsertDisc(test::SoundFiles(files));
    test::StartMedia();
  }
};

TEST_F(SoundTest, TheUserVolumeReachesEventsVoicesMusicAndVideos) {
  Start();
  MusicManager::loadMusic();
  DanceSound::setUserVolume(0.5f);
  DanceSound::play(DanceSound::FE_Select);
  DanceSound::play(DanceSound::VO_Poz);
  const Recording sound = Listen();
  EXPECT_NEAR(sound.Level(kSelect), 0.25f, kSlack) << "the event's volume times its category's";
  EXPECT_NEAR(sound.Level(OfVoice(DanceSound::VO_Poz)), 0.5f, kSlack);
  EXPECT_NEAR(sound.Level(kFirstMusic), 0.5f, kSlack);
  EXPECT_EQ(DanceVideo::getGlobalVolume(), 0.5f);

  AXSetMasterVolume(0);
  EXPECT_EQ(Listen().Level(kFirstMusic), 0);
}

TEST_F(SoundTest, AFadeRunsInAStraightLineAndStopsAtItsTarget) {
  Start();
  CrowdManager::startBackgroundSound(0);
  DanceSound::fadeGlobalVolume(0, 2);
  RunMediaFrames(56);
  EXPECT_NEAR(Listen().Level(kCalmCrowd), 0.25f, kSlack);
  RunMediaFrames(100);
  EXPECT_NEAR(DanceSound::getGlobalVolume(), 0, 1e-5);

  DanceSound::fadeGlobalVolume(1, 0);
  EXPECT_NEAR(Listen().Level(kCalmCrowd), 1, kSlack) << "a fade of no length acts at once";
}

TEST_F(SoundTest, PausingHoldsEventsAndVoicesButNotTheMusic) {
  Start();
  MusicManager::loadMusic();
  DanceSound::play(DanceSound::FE_Select);
  DanceSound::play(DanceSound::VO_Poz);
  for (const bool paused : {true, false}) {
    DanceSound::setPausedAllSounds(paused);
    const Recording sound = Listen();
    EXPECT_NEAR(sound.Level(kSelect), paused ? 0 : 1, kSlack);
    EXPECT_NEAR(sound.Level(OfVoice(DanceSound::VO_Poz)), paused ? 0 : 1, kSlack);
    EXPECT_NEAR(sound.Level(kFirstMusic), 1, kSlack);
    if (paused) RunMediaFrames(200);
  }
  DanceSound::stopAllEvents();
  EXPECT_NEAR(Listen().Level(kSelect), 0, kSlack);
}

TEST_F(SoundTest, AnEventSoundsNoMoreOftenAtOnceThanTheProjectAllows) {
  Start();
  for (int i = 0; i < 50; ++i) EXPECT_NE(DanceSound::play(DanceSound::FE_Select), nullptr);
  EXPECT_NEAR(Listen().Level(kSelect), 2, 2 * kSlack);
  EXPECT_EQ(DanceSound::play(DanceSound::FE_Back), nullptr) << "the project lacks it";
  EXPECT_EQ(DanceSound::playLooping(DanceSound::FE_Select), nullptr);
}

TEST_F(SoundTest, TheCrowdGateRefusesRepeatsAndAMutedCrowd) {
  Start();
  CrowdManager::playFlairCheer(0.2f);
  Recording sound = Listen();
  EXPECT_NEAR(sound.Level(kMildCheer), 1, kSlack);
  EXPECT_NEAR(sound.Level(kLoudCheer), 0, kSlack);

  RunMediaFrames(73);
  CrowdManager::playFlairCheer(0.9f);
  EXPECT_NEAR(Listen().Level(kLoudCheer), 0, kSlack) << "after 1.33 s";
  RunMediaFrames(4);
  CrowdManager::playFlairCheer(0.9f);
  EXPECT_NEAR(Listen().Level(kLoudCheer), 1, kSlack) << "after 1.52 s";

  CrowdManager::muteCrowd(true);
  EXPECT_EQ(DanceSound::play(DanceSound::Crowd_Score), nullptr);
  EXPECT_NE(DanceSound::play(DanceSound::UI_ScoreSting), nullptr);
  CrowdManager::muteCrowd(false);
  EXPECT_NE(DanceSound::play(DanceSound::Crowd_Score), nullptr);
}

TEST_F(SoundTest, TheAmbienceFollowsTheMoodPausesAndFadesAway) {
  Start();
  FMOD::Event* ambience = CrowdManager::startBackgroundSound(0.25f);
  RunMediaFrames(130);
  EXPECT_EQ(CrowdManager::startBackgroundSound(1), ambience);
  const Recording sound = Listen();
  EXPECT_NEAR(sound.Level(kCalmCrowd), 0.75f, kSlack);
  EXPECT_NEAR(sound.Level(kWildCrowd), 0.25f, kSlack);

  CrowdManager::setBackgroundState(1);
  DanceSound::setGlobalVolume(0.8f);
  CrowdManager::pause();
  DanceSound::setGlobalVolume(0.8f);
  EXPECT_EQ(Listen().Level(kWildCrowd), 0);
  CrowdManager::unpause();
  EXPECT_NEAR(Listen().Level(kWildCrowd), 0.64f, kSlack);

  CrowdManager::stopBackgroundSound();
  RunMediaFrames(11);
  EXPECT_NEAR(Listen().Level(kWildCrowd), 0.32f, kSlack);
  RunMediaFrames(15);
  EXPECT_EQ(Listen().Level(kWildCrowd), 0);
}

TEST_F(SoundTest, AVoiceFadesOutBeforeItsEndUnlessItLoops) {
  Start();
  DanceSound::loadOvarSound(DanceSound::UnderScore);
  auto* voice = static_cast<FMOD::Channel*>(DanceSound::play(DanceSound::VO_Poz));
  DanceSound::playLooping(DanceSound::UnderScore);
  const float tone = OfVoice(DanceSound::VO_Poz);
  RunMediaFrames(98);
  EXPECT_NEAR(Listen(2).Level(tone), 1, kSlack);
  RunMediaFrames(4);
  EXPECT_NEAR(Listen(1).Level(tone), 0.55f, 0.1f) << "at 1,775 ms";
  RunMediaFrames(3);
  EXPECT_NEAR(Listen().Level(tone), 0, kSlack);

  RunMediaFrames(200);
  DanceSound::stop(voice);  // Long over, and must not reach the other stream.
  EXPECT_NEAR(Listen().Level(OfVoice(DanceSound::UnderScore)), 1, kSlack);
  DanceSound::clearOvarBuffer();
  EXPECT_EQ(Listen().Level(OfVoice(DanceSound::UnderScore)), 0);
  EXPECT_EQ(DanceSound::play(DanceSound::VO_Poz), nullptr);
}

TEST_F(SoundTest, ABankThatIsTooLargeOrDamagedIsNotLoaded) {
  const std::string bank = test::BankFile(test::Tone(440, 1));
  Start({{"Sound/Wii/UScore.fsb", bank + std::string(870'400 - bank.size(), '\0')},
         {"Sound/Wii/OrvikVO/Trophy.fsb", bank.substr(0, bank.size() - 9)}});
  DanceSound::loadOvarSound(DanceSound::UnderScore);
  EXPECT_EQ(test::TakeReports("size <= space"), 1);
  EXPECT_EQ(DanceSound::play(DanceSound::UnderScore), nullptr);
  DanceSound::loadOvarSound(DanceSound::VO_Trophy);
  EXPECT_EQ(DanceSound::play(DanceSound::VO_Trophy), nullptr);

  DanceSound::clearOvarBuffer();
  DanceSound::loadOvarSound(DanceSound::UnderScore);
  EXPECT_NE(DanceSound::play(DanceSound::UnderScore), nullptr) << "it fills the buffer exactly";
}

TEST_F(SoundTest, ABankThatClaimsMoreThanItHoldsIsNamedAndNotPlayed) {
  // Each is about 400 kB and claims some 650 million frames.
  constexpr int kExtraPackets = 80'000;
  ExpectNamedAndNotPlayed(
      [](const formats::Pcm& sound) { return BankClaimingMoreThanItHolds(sound, kExtraPackets); });
}

TEST_F(SoundTest, ABankWhoseCodebooksAreTooLargeToDecodeIsNamedAndNotPlayed) {
  ExpectNamedAndNotPlayed(
      [](const formats::Pcm& sound) { return BankWithCodebooks(sound, kHugeCodebooks); });
}

TEST_F(SoundTest, ABankIsReadOnlyIfItsCodecSetupCanBeWalkedAndIsWithinBounds) {
  const formats::Pcm tone = test::Tone(kSting, 0.3f);
  const auto withSetup = [&](const std::function<void(formats::Bytes&)>& edit) {
    return test::RepackedBankFile(tone,
                                  [&](test::LooseSample& sample) { edit(sample.codecSetup); });
  };
  const auto setTo = [](Codebooks books) {
    return [=](formats::Bytes& setup) { setup = WithCodebooks(setup, books); };
  };
  // The first codebook's sync pattern, just after the setup header's codebook count.
  const auto firstSync = [](formats::Bytes& setup) {
    const formats::Bytes header = {5, 'v', 'o', 'r', 'b', 'i', 's'};
    return std::ranges::search(setup, header).end() + 1;
  };
  const struct {
    const char* what;
    std::string bank;
    bool read;
  } kBanks[] = {
      {"one large codebook", withSetup(setTo({1, 16, true})), true},
      {"many large codebooks", withSetup(setTo(kHugeCodebooks)), false},
      // Without a lookup table dimensions cost nothing, but entries still do.
      {"many codebooks of plain entries", withSetup(setTo({16, 1, false})), false},
      {"a codebook cut short", withSetup([&](formats::Bytes& setup) {
         setTo({1, 16, true})(setup);
         setup.erase(firstSync(setup) + 8, setup.end());
       }),
       false},
      {"a broken sync pattern",
       withSetup([&](formats::Bytes& setup) { firstSync(setup)[1] ^= 0xFF; }), false},
      {"no setup header",
       withSetup([&](formats::Bytes& setup) { setup.erase(firstSync(setup) - 8, setup.end()); }),
       false},
      {"no headers", withSetup([](formats::Bytes& setup) { setup.clear(); }), false},
  };
  for (const auto& [what, bank, read] : kBanks) {
    const formats::ByteView bytes(reinterpret_cast<const uint8_t*>(bank.data()), bank.size());
    EXPECT_EQ(formats::ReadSoundBank(bytes).has_value(), read) << what;
  }
}

// Generated sounds and padded speech end in exact zeros, which pack into a byte or two a packet.
TEST(SoundBankTest, SilenceIsWrittenReadAndDecodedAtItsFullLengthAndStaysSilent) {
  const struct {
    int rate;
    int channels;
    float toneSeconds;
    float silenceSeconds;
    float closingSeconds = 0;  // A tone after the silence shows that decoding reached the end.
  } kSounds[] = {
      {22050, 1, 0, 0.1f}, {48000, 1, 0, 1},      {48000, 1, 0.3f, 8},
      {48000, 2, 1, 9},    {32000, 1, 0.05f, 30}, {32000, 1, 0.05f, 30, 0.05f},
  };
  for (const auto& [rate, channels, toneSeconds, silenceSeconds, closingSeconds] : kSounds) {
    SCOPED_TRACE(testing::Message()
                 << toneSeconds << " s of tone, " << silenceSeconds << " s of silence and "
                 << closingSeconds << " s of tone at " << rate << " Hz, " << channels);
    formats::Pcm sound = {rate, channels, {}};
    const auto addTone = [&](float seconds) {
      for (const float value : test::Tone(kSting, seconds, rate).samples) {
        sound.samples.insert(sound.samples.end(), channels, value);
      }
      return sound.samples.size();
    };
    const size_t toneEnd = addTone(toneSeconds);
    const size_t silenceEnd = toneEnd + size_t(silenceSeconds * rate) * channels;
    sound.samples.resize(silenceEnd);
    addTone(closingSeconds);

    formats::Bytes bank;
    ASSERT_NO_THROW(bank = formats::WriteSoundBank({&sound, 1}));
    auto read = formats::ReadSoundBank(bank);
    ASSERT_TRUE(read);
    formats::Sample sample(std::move(read->at(0)));
    ASSERT_EQ(sample.Frames() * size_t(channels), sound.samples.size());
    const auto values = sample.DecodeUpTo(sample.Frames()).first(sound.samples.size());
    const auto isHeard = [](std::span<const int16_t> part) {
      return !part.empty() && size_t(std::ranges::count(part, 0)) < part.size() / 2;
    };
    EXPECT_EQ(isHeard(values.first(toneEnd)), toneEnd > 0);
    EXPECT_EQ(isHeard(values.subspan(silenceEnd)), closingSeconds > 0);
    // The codec spreads a tone's edge over a long block at most.
    const size_t spread = size_t{4096} * channels;
    const size_t silentFrom = std::min(toneEnd + spread, silenceEnd);
    const size_t silentTo = closingSeconds > 0 ? silenceEnd - spread : silenceEnd;
    const auto silence = values.subspan(silentFrom, silentTo - silentFrom);
    EXPECT_EQ(size_t(std::ranges::count(silence, 0)), silence.size());
  }
}

// What a sample may claim follows from the block sizes that its own header gives, which differ
// with the rate: each packet but the first gives half a long block at most.
TEST(SoundBankTest, ASampleClaimsNoMoreFramesThanItsPacketsCanDecodeTo) {
  for (const int rate : {22050, 48000}) {
    const formats::Pcm tone = test::Tone(kSting, 1, rate);
    for (const int beyond : {0, 1}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, " << beyond << " frame beyond");
      const std::string file = test::RepackedBankFile(tone, [&](test::LooseSample& sample) {
        sample.frames = (sample.packets.size() - 1) * HalfLongBlock(sample) + beyond;
      });
      EXPECT_EQ(formats::ReadSoundBank(AsBytes(file)).has_value(), beyond == 0);
    }
  }
}

// A header among the packets would have the decoder take on other channels and block sizes than
// those that were checked, and a packet of no bytes would end the stream.
TEST(SoundBankTest, APacketThatIsNotOneOfSoundIsRefused) {
  const formats::Pcm tone = test::Tone(kSting, 1);
  using Packet = std::function<formats::Bytes(const test::LooseSample&)>;
  const auto withPacket = [&](const Packet& packet) {
    return test::RepackedBankFile(tone, [&](test::LooseSample& sample) {
      sample.packets.insert(sample.packets.begin() + 5, packet(sample));
    });
  };
  const struct {
    const char* what;
    Packet packet;
    bool read;
  } kPackets[] = {
      {"a copy of a packet of sound",
       [](const test::LooseSample& sample) { return sample.packets.at(3); }, true},
      // The first of the three headers, right after their lengths.
      {"the identification header",
       [](const test::LooseSample& sample) {
         const formats::Bytes& setup = sample.codecSetup;
         return formats::Bytes(setup.begin() + 3, setup.begin() + 3 + setup.at(1));
       },
       false},
      {"an empty packet", [](const test::LooseSample&) { return formats::Bytes{}; }, false},
      // A packet decodes to half a long block at most.
      {"a packet of as many bytes as the values of half a long block",
       [](const test::LooseSample& sample) {
         return formats::Bytes(HalfLongBlock(sample) * sample.channels * sizeof(int16_t));
       },
       true},
      {"one of a byte more",
       [](const test::LooseSample& sample) {
         return formats::Bytes(HalfLongBlock(sample) * sample.channels * sizeof(int16_t) + 1);
       },
       false},
  };
  for (const auto& [what, packet, read] : kPackets) {
    EXPECT_EQ(formats::ReadSoundBank(AsBytes(withPacket(packet))).has_value(), read) << what;
  }
}

// Each setup that a bank carries is weighed once, however many samples share it, so the weighing of
// a whole bank is bounded by how many different ones it may carry.
TEST(SoundBankTest, ABankCarriesNoMoreDifferentCodecSetupsThanTheBound) {
  // At each rate the encoder makes a setup of its own.
  std::vector<formats::Pcm> sounds;
  std::vector<test::LooseSample> samples;
  for (size_t rate = 8000; sounds.size() <= formats::kMaxBankCodecSetups; rate += 1000) {
    sounds.push_back(test::Tone(kSting, 0.1f, static_cast<int>(rate)));
    samples.push_back(test::LooseSampleOf(sounds.back()));
  }
  const std::span<const test::LooseSample> all = samples;
  EXPECT_TRUE(formats::ReadSoundBank(test::LooseBank(all.first(formats::kMaxBankCodecSetups))));
  EXPECT_FALSE(formats::ReadSoundBank(test::LooseBank(all)));
  const std::vector<test::LooseSample> repeated(100, samples.front());
  EXPECT_TRUE(formats::ReadSoundBank(test::LooseBank(repeated))) << "one setup, many samples";

  EXPECT_NO_THROW(formats::WriteSoundBank(std::span(sounds).first(formats::kMaxBankCodecSetups)));
  EXPECT_THROW(formats::WriteSoundBank(sounds), std::runtime_error);
}

// A packet may take no more bytes than the values that it decodes to. White noise packs worst, near
// 27 kHz in stereo at the highest quality, into less than half of that.
TEST(SoundBankTest, WhiteNoiseAtTheHighestQualityIsWrittenAndRead) {
  formats::Pcm noise{.rate = 27000, .channels = 2, .samples = {}};
  uint32_t state = 1;
  for (int value = 0; value < noise.rate * noise.channels * 2; ++value) {
    state = state * 1664525 + 1013904223;
    noise.samples.push_back(static_cast<float>(state >> 8) / (1 << 23) - 1);
  }
  constexpr float kHighestQuality = 10;
  EXPECT_TRUE(formats::ReadSoundBank(formats::WriteSoundBank({&noise, 1}, kHighestQuality)));
}

// Weighing a setup takes time for each entry of its codebooks, and a few bytes can claim many.
TEST(SoundBankTest, TheSetupsOfABankClaimNoMoreCodebookEntriesTogetherThanTheBound) {
  const auto sampleOf = [](uint32_t rate, const test::CraftedCodebook& book) {
    const formats::StreamFormat format = {
        .channels = 1, .rate = rate, .shortBlock = 256, .longBlock = 2048};
    return test::LooseSample{
        .rate = rate,
        .channels = 1,
        .frames = 0,
        .codecSetup = test::CodecSetup(format, test::SetupHeader({.codebooks = {book}})),
        .packets = {{0}}};
  };
  // As many entries as a sample may claim, in lengths written as one run.
  const test::CraftedCodebook most = {.lengths = std::vector<uint8_t>(65536, 16)};
  std::vector<test::LooseSample> samples;
  for (uint32_t rate = 8000; samples.size() * 65536 < formats::kMaxBankCodebookEntries;
       rate += 1000) {
    samples.push_back(sampleOf(rate, most));
  }
  EXPECT_TRUE(formats::ReadSoundBank(test::LooseBank(samples))) << "as many as the bound";
  samples.push_back(sampleOf(48000, {.lengths = {1, 1}}));
  EXPECT_FALSE(formats::ReadSoundBank(test::LooseBank(samples))) << "two more";
}

// A packet of silence is a byte or two, so a bank's size says little of how long it may be.
TEST(SoundBankTest, ASampleDecodesToNoMoreThanASoundMayTake) {
  // One second of tone, then as many packets of silence as fill the pool for sound.
  constexpr size_t kSoundPool = 9'728'000;
  const formats::Pcm tone = test::Tone(kSting, 1);
  const auto packetsFilling = [&](const formats::Bytes& packet) {
    return (kSoundPool - test::BankFile(tone).size()) / (sizeof(uint32_t) + packet.size());
  };
  const auto bytesOf = [](const test::LooseSample& sample) {
    uint64_t bytes = 0;
    for (const formats::Bytes& packet : sample.packets) bytes += packet.size();
    return bytes;
  };
  const auto framesFilling = [](uint64_t bytes) {
    return [=](const test::LooseSample& sample) {
      return bytes / sizeof(int16_t) - HalfLongBlock(sample);
    };
  };
  const auto asManyAsPackets = [](const test::LooseSample& sample) {
    return sample.packets.size() * HalfLongBlock(sample);
  };
  const formats::Bytes kSilent = SilentPacket(tone);
  const formats::Bytes kEmpty;
  const struct {
    const char* what;
    std::function<uint64_t(const test::LooseSample&)> frames;
    bool read;
    const formats::Bytes* packet = nullptr;
  } kClaims[] = {
      {"as many frames as its packets can decode to", asManyAsPackets, false},
      {"as many frames as its empty packets could decode to", asManyAsPackets, false, &kEmpty},
      {"64 values a byte", [&](const test::LooseSample& sample) { return 64 * bytesOf(sample); },
       false},
      {"all that a sound may take", framesFilling(formats::kMaxSampleDecodedBytes), true},
      {"a frame more",
       [&](const test::LooseSample& sample) {
         return framesFilling(formats::kMaxSampleDecodedBytes)(sample) + 1;
       },
       false},
  };
  for (const auto& [what, frames, read, packet] : kClaims) {
    SCOPED_TRACE(what);
    const formats::Bytes& repeated = packet ? *packet : kSilent;
    const std::string file = WithSilence(tone, packetsFilling(repeated), frames, repeated);
    ASSERT_LE(file.size(), kSoundPool);
    auto bank = formats::ReadSoundBank(AsBytes(file));
    ASSERT_EQ(bank.has_value(), read);
    if (!bank) continue;
    // Room for the whole sample is made at once, with the first packet.
    formats::Sample sample(std::move(bank->at(0)));
    const auto values = sample.DecodeUpTo(tone.rate);
    EXPECT_NEAR(std::ranges::max(values) / 32767.0f, 0.2f, kSlack);
  }
}

TEST_F(SoundTest, TheBanksHeldAtOnceDecodeToNoMoreThanTheirLimitInAll) {
  // Nothing is decoded until it plays. In stereo, the silence takes fewer packets.
  constexpr uint64_t kLarge = uint64_t{100} << 20;
  constexpr uint64_t kSmall = uint64_t{50} << 20;
  const auto stereo = [](const formats::Pcm& mono) {
    formats::Pcm both = {mono.rate, 2, {}};
    for (const float value : mono.samples) both.samples.insert(both.samples.end(), 2, value);
    return both;
  };
  ::testing::internal::CaptureStderr();
  Start({{"Sound/Wii/UI.fsb", DecodingTo(stereo(test::Tone(kSting, 0.3f)), kLarge)},
         {"Sound/Wii/FE.fsb", DecodingTo(stereo(test::Tone(kSelect, 2, 22050)), kLarge)},
         {"Sound/Wii/Crowds.fsb", DecodingTo(stereo(test::Tone(kCalmCrowd, 1)), kLarge)},
         {"Sound/Wii/MusicVO.fsb", DecodingTo(test::Tone(kFirstMusic, 8, 16000), kSmall)},
         {"Sound/Wii/Music.fsb", DecodingTo(test::Tone(kLaterMusic, 8, 16000), kSmall)},
         {"Sound/Wii/OrvikVO/Poz.fsb",
          DecodingTo(test::Tone(OfVoice(DanceSound::VO_Poz), 2), kSmall)}});
  DanceSound::clearOvarBuffer();
  DanceSound::loadOvarSound(DanceSound::VO_Poz);
  MusicManager::loadMusic();
  EXPECT_EQ(test::TakeReports("mMusicSound"), 1);
  EXPECT_EQ(test::TakeReports("FMOD_ERR_MEMORY"), 2) << "the crowd's bank and the first music";
  EXPECT_NE(DanceSound::play(DanceSound::UI_ScoreSting), nullptr);
  EXPECT_NE(DanceSound::play(DanceSound::FE_Select), nullptr);
  EXPECT_NE(DanceSound::play(DanceSound::VO_Poz), nullptr);
  CrowdManager::startBackgroundSound(0);
  // The others' tones are heard a little in each measure.
  constexpr float kHeard = 0.4f;
  constexpr float kUnheard = 0.01f;
  Recording sound = Listen();
  for (const float tone : {kSting, kSelect, OfVoice(DanceSound::VO_Poz)}) {
    EXPECT_GT(sound.Level(tone), kHeard) << tone;
  }
  EXPECT_LT(sound.Level(kCalmCrowd), kUnheard);
  EXPECT_LT(sound.Level(kFirstMusic), kUnheard);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  for (const char* name : {"Crowds.fsb", "MusicVO.fsb"}) {
    EXPECT_NE(errors.find(name), std::string::npos) << name << " in:\n" << errors;
  }

  // What a stream held is free again once it is closed.
  DanceSound::clearOvarBuffer();
  MusicManager::loadMusic();
  EXPECT_GT(Listen().Level(kLaterMusic), kHeard);
}

TEST_F(SoundTest, TheMusicLoopsFromItsLoopPointWithoutASeam) {
  // A rising sweep, so that no stretch of it is like another.
  constexpr int kLoopStart = 116480;
  constexpr int kLength = 150001;
  formats::Pcm sweep;
  for (int i = 0; i < kLength; ++i) sweep.samples.push_back(0.5f * std::sin(1e-6 * i * i));
  Start({{"Sound/Wii/MusicVO.fsb", test::BankFile(sweep)}});
  MusicManager::loadMusic();
  RunMediaFrames(300);

  const Recording sound = Recording::Take();
  for (int i = 0; i < kLength - 500; ++i) ASSERT_NEAR(sound.Left(i), sweep.samples[i], 0.05f) << i;
  for (int i = kLength; i < sound.Frames(); ++i) {
    ASSERT_EQ(sound.Left(i), sound.Left(kLoopStart + (i - kLength) % (kLength - kLoopStart))) << i;
  }
}

TEST_F(SoundTest, TheWelcomeIsHeardOnlyOnceAndTheMusicLeavesNoHeap) {
  Start();
  const int heaps = qorMem::g_nHeaps;
  for (const float tone : {kFirstMusic, kLaterMusic, kLaterMusic}) {
    MusicManager::loadMusic();
    MusicManager::loadMusic();
    EXPECT_TRUE(qorMem::IsActiveHeap("main"));
    EXPECT_NEAR(Listen().Level(tone), 1, kSlack);
    MusicManager::unloadMusic();
    EXPECT_EQ(Listen().Level(tone), 0);
    EXPECT_EQ(qorMem::g_nHeaps, heaps);
  }
}

TEST_F(SoundTest, MusicFadesOutlastAPauseAndAimAtTheLatestVolume) {
  Start();
  MusicManager::loadMusic();
  MusicManager::fadeOut(2);
  RunMediaFrames(30);
  MusicManager::pause();
  MusicManager::pause();
  MusicManager::fadeIn(0.1f);
  EXPECT_EQ(Listen(60).Level(kFirstMusic), 0);
  MusicManager::unpause();
  RunMediaFrames(26);
  EXPECT_NEAR(Listen().Level(kFirstMusic), 0.5f, kSlack);
  RunMediaFrames(60);
  EXPECT_EQ(Listen().Level(kFirstMusic), 0);

  MusicManager::fadeIn(2);
  MusicManager::setMusicVolume(0.6f);
  RunMediaFrames(56);
  EXPECT_NEAR(Listen().Level(kFirstMusic), 0.3f, kSlack);
  RunMediaFrames(100);
  EXPECT_NEAR(Listen().Level(kFirstMusic), 0.6f, kSlack);

  MusicManager::fadeOut(0);
  EXPECT_EQ(test::TakeReports("time > 0.0f"), 1);
  EXPECT_EQ(Listen().Level(kFirstMusic), 0);
}

}  // namespace
