// When a sound's decoder opens: as the sound starts, so that the mixer never waits for one.

#include "media/sound/dance_sound.h"
#include "tests/support/media.h"
#include "tests/support/vorbis_setups.h"

namespace {

using namespace test::hertz;

// A voice and an event of the UI whose setups are heavy, though within the bound.
class SoundDecoderTest : public test::ConsoleTest {
 protected:
  static constexpr int kCodebooks = 10;
  static constexpr size_t kHeld = 1 << 20;  // Less than those codebooks make the decoder hold.

  static std::string HeavyBank(const formats::Pcm& sound) {
    const test::CraftedSetup heavy = {.codebooks = test::SpreadCodebooks(kCodebooks)};
    return test::RepackedBankFile(sound, [&](test::LooseSample& sample) {
      sample.codecSetup = test::WithSetupHeader(sample.codecSetup, test::SetupHeader(heavy));
    });
  }

  void SetUp() override {
    InsertDisc(test::SoundFiles(
        {{"Sound/Wii/OrvikVO/Poz.fsb", HeavyBank(test::Tone(OfVoice(DanceSound::VO_Poz), 2))},
         {"Sound/Wii/UI.fsb", HeavyBank(test::Tone(kSting, 0.3f))}}));
    test::StartMedia();
  }
};

TEST_F(SoundDecoderTest, ADecoderOpensAsItsSoundStartsAndNotWhenTheMixerFirstNeedsIt) {
  for (const auto sound : {DanceSound::VO_Poz, DanceSound::UI_ScoreSting}) {
    const size_t beforeStart = test::HostBytesInUse();
    ASSERT_NE(DanceSound::play(sound), nullptr) << sound;
    const size_t started = test::HostBytesInUse();
    test::RunMediaFrames(2);
    const size_t mixed = test::HostBytesInUse();
    EXPECT_GT(started, beforeStart + kHeld) << sound;
    EXPECT_LT(mixed, started + kHeld) << sound;
  }
}

}  // namespace
