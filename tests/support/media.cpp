/*
 * Makes numbered movies, pure-tone sound banks and a set of sound files for tests, then runs the
 * media layers and reads back what the speaker played. The same constants serve both directions:
 * the movie writer turns a frame's number into stripes and a sample level, and NumberShown and
 * Recording turn them back into the number. StartMedia has to come before RunMediaFrames.
 * Recording::Take gives what was played since the last take, so Listen throws one take away before
 * the one that it keeps.
 */
#include "tests/support/media.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/time/timer.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"
#include "platform/audio/mixer.h"
#include "platform/audio/test_speaker.h"
#include "platform/formats/event_project.h"
#include "platform/formats/fields.h"
#include "platform/formats/movie_writer.h"
#include "tests/support/screen.h"

namespace test {
namespace {

// The number is shown in binary, as upright stripes.
constexpr int kBits = 12;
constexpr int kStripeWidth = 8;
constexpr int kWidth = kBits * kStripeWidth;
constexpr int kHeight = 16;

// Number 100 becomes a sample of 800. The highest number that 12 stripes can show, 4095, becomes
// 32760, which still fits an int16_t.
constexpr int kLevelPerNumber = 8;
// Half of full scale: it reads as 0.5 in a recording at full volume.
constexpr int16_t kClick = 16384;
constexpr float kToneLevel = 0.2f;
constexpr double kTurn = 2 * std::numbers::pi;

std::string AsFile(const formats::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Two layers that split the parameter's range at 0.5. Their samples are places in the crowd bank
// of SoundFiles: 2 is the mild cheer and 3 the loud one.
formats::EventDefinition Cheer(const char* name, const char* parameter) {
  return {.name = name,
          .parameter = parameter,
          .layers = {{.samples = {2}, .to = 0.5f}, {.samples = {3}, .from = 0.5f}}};
}

formats::EventProject Project() {
  // The two loops have opposite curves: at a CrowdState of 0 sample 0 is at full level and sample
  // 1 silent, and at 1 it is the other way round.
  const formats::EventDefinition ambience = {
      .name = "Crowd_BG",
      .parameter = "CrowdState",
      .fadeOutSeconds = 0.5f,
      .layers = {{.samples = {0}, .loops = true, .curve = {{0, 1}, {1, 0}}},
                 {.samples = {1}, .loops = true, .curve = {{0, 0}, {1, 1}}}}};
  // The bank names must match the files that SoundFiles puts under Sound/Wii, and the sample
  // numbers count within each bank.
  return {
      {"SFX/All/UI", "UI.fsb", {{.name = "UI_ScoreSting", .layers = {{.samples = {0}}}}}},
      {"SFX/All/FE", "FE.fsb", {{.name = "FE_Select", .maxPlaybacks = 2, .layers = {{{0}}}}}},
      {"SFX/All/Crowds",
       "Crowds.fsb",
       {ambience, Cheer("Crowd_Flair", "FlairLevel"), Cheer("Crowd_Score", "ScoreState"),
        Cheer("Crowd_Critique", "CritiqueState"), Cheer("Crowd_Critique_Dance", "CritiqueState")}}};
}

}  // namespace

void WriteNumberedMovie(const std::filesystem::path& path, int frames, int firstNumber) {
  const TempDir scratch;
  formats::MovieWriter writer(scratch.path() / "silent", kWidth, kHeight);
  std::vector<uint32_t> pixels(kWidth * kHeight);
  std::vector<int16_t> samples;
  for (int number = firstNumber; number < firstNumber + frames; ++number) {
    for (size_t i = 0; i < pixels.size(); ++i) {
      // The lowest bit is the leftmost stripe. Number 5 lights bits 0 and 2, which are columns 0
      // to 7 and 16 to 23 of every row.
      pixels[i] = number >> (i % kWidth / kStripeWidth) & 1 ? 0xFFFFFF : 0;
    }
    writer.AddFrame(pixels);
    for (int i = 0; i < kSamplesPerFrame; ++i) {
      // Left, then right: the samples of the two channels alternate.
      samples.push_back(static_cast<int16_t>(number * kLevelPerNumber));
      samples.push_back(i == 0 ? kClick : 0);
    }
  }
  // The silent movie must be finished before AddSoundtrack takes it up. It lies in the scratch
  // directory, which goes away on return, so only the movie with sound stays at `path`.
  writer.Finish();
  std::filesystem::create_directories(path.parent_path());
  formats::AddSoundtrack(scratch.path() / "silent", {samples, platform::audio::kRate, 2}, path);
}

int NumberShown(const std::function<void()>& draw) {
  DrawFrame(draw);
  const Screenshot screen(kWidth, kHeight);
  int number = 0;
  for (int bit = 0; bit < kBits; ++bit) {
    // Looks at the middle of a stripe, well away from its neighbours: bit 2 is read at 2.5 / 12 of
    // the width, about column 20 of 96.
    if (screen.At((static_cast<float>(bit) + 0.5f) / kBits, 0.5f).g > 127) number |= 1 << bit;
  }
  return number;
}

Recording Recording::Take() {
  Recording recording;
  recording.m_values = platform::audio::TakeRecording();
  for (float& value : recording.m_values) value /= platform::audio::kOutputLevel;
  return recording;
}

int Recording::NumberAt(int frame) const {
  // Undoes the writer's scaling: a sample of 800 is 800 / 32768 in the recording, and times 32768
  // / 8 that is 100 again. Rounding absorbs an error of less than half a number, which is 4 sample
  // steps.
  return static_cast<int>(std::lround(Left(frame) * 32768 / kLevelPerNumber));
}

// Multiplies the left channel by a unit vector that turns at `hertz` and adds it up, as one bin of
// a Fourier transform does. A tone of amplitude A at that pitch sums to about A * Frames() / 2,
// since the window's mean is 1. Twice the sum over Frames() is therefore A, and a tone straight
// from Tone gives about 1. The recording must hold at least one frame, or the division has no
// meaning.
float Recording::Level(float hertz) const {
  std::complex<double> sum;
  for (int i = 0; i < Frames(); ++i) {
    // The window keeps the other tones out.
    const double window = 1 - std::cos(kTurn * i / Frames());
    sum += Left(i) * window * std::polar(1.0, kTurn * hertz * i / platform::audio::kRate);
  }
  return static_cast<float>(2 * std::abs(sum) / Frames() / kToneLevel);
}

formats::Pcm Tone(float hertz, float seconds, int rate) {
  formats::Pcm tone{.rate = rate, .channels = 1, .samples = {}};
  // Rounded, because a product such as 0.3f * 48000 may land just beside the whole number, here
  // 14400.
  for (int i = 0; i < std::lround(seconds * static_cast<float>(rate)); ++i) {
    tone.samples.push_back(kToneLevel * static_cast<float>(std::sin(kTurn * hertz * i / rate)));
  }
  return tone;
}

std::string BankFile(const formats::Pcm& sound) {
  return AsFile(formats::WriteSoundBank({&sound, 1}));
}

// Packs the sound into a bank of one and reads that sample back, so a test starts from the
// encoder's real output and not from made-up packets.
LooseSample LooseSampleOf(const formats::Pcm& sound) {
  const formats::PackedSample read =
      formats::ReadSoundBank(formats::WriteSoundBank({&sound, 1})).value().at(0);
  LooseSample sample{.rate = read.rate,
                     .channels = read.channels,
                     .frames = read.frames,
                     .codecSetup = read.codecSetup,
                     .packets = {}};
  for (const formats::ByteView packet : read.packets) {
    sample.packets.emplace_back(packet.begin(), packet.end());
  }
  return sample;
}

std::string RepackedBankFile(const formats::Pcm& sound,
                             const std::function<void(LooseSample&)>& edit) {
  LooseSample sample = LooseSampleOf(sound);
  edit(sample);
  return AsFile(LooseBank({&sample, 1}));
}

formats::Bytes LooseBank(std::span<const LooseSample> samples) {
  formats::FieldWriter out;
  // The leading text comes from a real bank without samples, so it is not spelled out a second
  // time here.
  out.Text(formats::FieldReader(formats::WriteSoundBank({})).Text());
  // The order of these fields is the layout of a bank and must stay as the reader expects it.
  // Nothing is compared with anything else: a `frames` that does not fit the packets is written as
  // it is.
  out.List(samples, [&](const LooseSample& sample) {
    out.Number(sample.rate);
    out.Number(sample.channels);
    out.Number(sample.frames);
    out.Block(sample.codecSetup);
    out.List(sample.packets, [&](const formats::Bytes& packet) { out.Block(packet); });
  });
  return out.Take();
}

Files SoundFiles(const Files& replacements) {
  using namespace hertz;
  // The order matters: Project names these samples by their place, 0 and 1 for the ambience, 2 and
  // 3 for the cheers.
  const formats::Pcm crowd[] = {Tone(kCalmCrowd, 1), Tone(kWildCrowd, 1), Tone(kMildCheer, 0.5f),
                                Tone(kLoudCheer, 0.5f)};
  Files files = {{"Sound/Wii/SFX.FEV", AsFile(formats::WriteEventProject(Project()))},
                 {"Sound/Wii/UI.fsb", BankFile(Tone(kSting, 0.3f))},
                 {"Sound/Wii/FE.fsb", BankFile(Tone(kSelect, 2, 22050))},
                 {"Sound/Wii/Crowds.fsb", AsFile(formats::WriteSoundBank(crowd))},
                 {"Sound/Wii/MusicVO.fsb", BankFile(Tone(kFirstMusic, 8, 16000))},
                 {"Sound/Wii/Music.fsb", BankFile(Tone(kLaterMusic, 8, 16000))}};
  // The number only sets the pitch, through OfVoice: 25 sounds at 3500 Hz and 60 at 7000 Hz.
  const std::pair<int, const char*> kVoices[] = {{25, "OrvikVO/VerraLin"},
                                                 {26, "OrvikVO/Poz"},
                                                 {27, "OrvikVO/Tovik"},
                                                 {28, "OrvikVO/ComIntro1"},
                                                 {29, "OrvikVO/ComIntro2"},
                                                 {51, "OrvikVO/Score_22"},
                                                 {60, "UScore"}};
  for (const auto& [sound, name] : kVoices) {
    files.emplace_back("Sound/Wii/" + std::string(name) + ".fsb",
                       BankFile(Tone(OfVoice(sound), 2)));
  }
  for (const auto& file : replacements) {
    // Removing first keeps each replaced name unique. If `replacements` holds a name twice, the
    // later one wins, and a name that is not among the usual files is simply added.
    std::erase_if(files, [&](const auto& usual) { return usual.first == file.first; });
    files.push_back(file);
  }
  return files;
}

void StartMedia() {
  constexpr unsigned long kSoundPool = 1 << 20;
  DanceSound::init(kSoundPool);
  DanceVideo::Init();
  platform::audio::StartRecording();
  InitTimer();
}

// The timer ticks before `update`, which so runs with the new frame's time. The music and the
// sound layer come after it and can act on its requests within the same frame.
void RunMediaFrames(int count, const std::function<void()>& update) {
  for (int frame = 0; frame < count; ++frame) {
    VIWaitForRetrace();
    TickTimer();
    update();
    MusicManager::update();
    DanceSound::update();
  }
}

Recording Listen(int frames) {
  RunMediaFrames(1);
  // Dropped on purpose: it holds everything played so far, the settling frame included.
  Recording::Take();
  RunMediaFrames(frames);
  return Recording::Take();
}

}  // namespace test
