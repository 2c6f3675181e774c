// Videos and sounds whose every picture and sample says where it comes from, and ways to read the
// speaker's output.
#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "platform/formats/sound_bank.h"
#include "tests/support/console_test.h"

namespace test {

// Each picture shows its frame's number. The left channel's level is that number too, and the
// right channel clicks on each frame's first sample. `firstNumber` tells videos apart.
void WriteNumberedMovie(const std::filesystem::path& path, int frames, int firstNumber = 1);
inline constexpr int kSamplesPerFrame = 1600;

// Draws a frame and reads the number of the picture that fills the screen; 0 for none.
int NumberShown(const std::function<void()>& draw);

// A stretch of the speaker's output, at the level that its sounds had before the mixer's headroom.
class Recording {
 public:
  // What was played since the last one was taken.
  static Recording Take();

  int Frames() const { return static_cast<int>(m_values.size()) / 2; }
  float Left(int frame) const { return m_values.at(frame * 2); }
  float Right(int frame) const { return m_values.at(frame * 2 + 1); }
  // The number in a numbered movie's soundtrack at full volume; 0 for silence.
  int NumberAt(int frame) const;
  int LastNumber() const { return NumberAt(Frames() - 1); }
  // How loud a tone is, relative to the level that Tone gives it.
  float Level(float hertz) const;

 private:
  std::vector<float> m_values;
};

formats::Pcm Tone(float hertz, float seconds, int rate = 48000);
std::string BankFile(const formats::Pcm& sound);
// A sample of a bank as it is written, each packet in a block of its own, so that a test may change
// anything in it.
struct LooseSample {
  uint32_t rate = 0;
  uint32_t channels = 0;
  uint32_t frames = 0;
  formats::Bytes codecSetup;
  std::vector<formats::Bytes> packets;
};
// `sound` as the encoder packs it.
LooseSample LooseSampleOf(const formats::Pcm& sound);
// The bank of `sound`, with its sample changed by `edit` and written back unchecked.
std::string RepackedBankFile(const formats::Pcm& sound,
                             const std::function<void(LooseSample&)>& edit);
// A bank of `samples` as they stand, unchecked.
formats::Bytes LooseBank(std::span<const LooseSample> samples);

// Each event and bank of SoundFiles is a tone of its own.
namespace hertz {
inline constexpr float kSelect = 1000;  // 2 s long.
inline constexpr float kSting = 3000;
inline constexpr float kCalmCrowd = 300;   // The ambience blends from this one
inline constexpr float kWildCrowd = 600;   // to this, and fades out in 0.5 s.
inline constexpr float kMildCheer = 1500;  // Flair, critiques and scores below 0.5,
inline constexpr float kLoudCheer = 2000;  // and above.
inline constexpr float kFirstMusic = 400;
inline constexpr float kLaterMusic = 500;
// Every voice-over is 2 s long.
constexpr float OfVoice(int sound) { return 100.0f * static_cast<float>(sound + 10); }
}  // namespace hertz

// The event project, the music, the voices 25 to 29, the call of a total of 22 and the under-score.
// Each of `replacements` takes the place of the usual file of its name.
Files SoundFiles(const Files& replacements = {});

// Starts the sound layer, the video player and the recording. The disc must be in.
void StartMedia();
// Frames of the game: the retrace, the timer, `update`, the music and the sound layer.
void RunMediaFrames(
    int count, const std::function<void()>& update = [] {});
// Lets changes of volume settle, then records that many frames.
Recording Listen(int frames = 6);

}  // namespace test
