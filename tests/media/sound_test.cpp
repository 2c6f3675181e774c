// The sound layer, the music and the crowd, judged by what comes out of the speaker.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/memory/heaps.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using namespace test::hertz;
using test::Listen;
using test::Recording;
using test::RunMediaFrames;

// The banks are compressed, so a tone's level is not exact.
constexpr float kSlack = 0.04f;

// The bank of `sound` with `extraPackets` packets of one byte after its own, and a claim of 8,192
// frames for each packet.
std::string BankClaimingMoreThanItHolds(const formats::Pcm& sound, int extraPackets) {
  return test::RepackedBankFile(sound, [&](formats::PackedSample& sample) {
    sample.packets.resize(sample.packets.size() + extraPackets, {0});
    sample.frames = sample.packets.size() * 8192;
  });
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
  return test::RepackedBankFile(sound, [&](formats::PackedSample& sample) {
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
                                  [&](formats::PackedSample& sample) { edit(sample.codecSetup); });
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
