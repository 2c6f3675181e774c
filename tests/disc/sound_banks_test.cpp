// The sound files on the built disc, as the game finds and decodes them.

#include <algorithm>
#include <cmath>

#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "media/sound/dance_sound.h"
#include "platform/formats/sound_bank.h"
#include "tests/support/console_test.h"
#include "tests/support/frontend_test.h"

namespace {

using SoundBanksTest = test::FrontendTest;

TEST_F(SoundBanksTest, EverySoundOfTheGamePlays) {
  for (int value = 0; value <= DanceSound::UnderScore; ++value) {
    const auto sound = static_cast<DanceSound::eDanceSounds>(value);
    if (value >= DanceSound::VO_VerraLin) {
      DanceSound::clearOvarBuffer();
      DanceSound::loadOvarSound(sound);
    }
    EXPECT_TRUE(DanceSound::play(sound)) << "sound " << value;
  }
}

TEST(DiscSoundBanks, EveryBankIsReadAndAllTogetherHoldLessThanTheGameMay) {
  int banks = 0;
  uint64_t decoded = 0;
  uint64_t held = 0;
  for (const char* archive : {"arc1_wii.bin", "arc2_wii.bin"}) {
    for (const auto& [name, bytes] : test::ReadArchive(test::BuiltDisc() / archive)) {
      if (!name.ends_with(".fsb")) continue;
      ++banks;
      const auto bank =
          formats::ReadSoundBank({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
      ASSERT_TRUE(bank) << name;
      decoded += formats::DecodedBytes(*bank);
      held += formats::HeldBytes(*bank);
    }
  }
  EXPECT_GT(banks, 40);
  // Some 46 MB of values, with their decoders and packets.
  EXPECT_LT(decoded, formats::kMaxHeldSoundBytes / 4);
  EXPECT_LT(held, formats::kMaxHeldSoundBytes / 2);
}

TEST_F(SoundBanksTest, TheMenuMusicLoopsWithoutASeam) {
  constexpr size_t kLoopStart = 116480;
  constexpr size_t kCompared = 2 * 4800;
  IO::AllowLoad(true);
  qorIO::Loader file("Sound/Wii/Music.fsb");
  formats::Bytes bytes(file.Remaining());
  file.Read(bytes.data(), bytes.size());
  formats::Sample music(formats::ReadSoundBank(bytes).value().at(0));
  const auto values = music.DecodeUpTo(music.Frames()).first(2 * music.Frames());

  // The jump cannot be heard if the file ends as the stretch before the loop's start does.
  const auto beforeStart = values.first(2 * kLoopStart).last(kCompared);
  const auto beforeEnd = values.last(kCompared);
  double energy = 0;
  double difference = 0;
  for (size_t i = 0; i < kCompared; ++i) {
    energy += std::pow(beforeStart[i], 2);
    difference += std::pow(beforeStart[i] - beforeEnd[i], 2);
  }
  EXPECT_LT(difference, energy / 50);  // What is left is the codec's noise.
}

}  // namespace
