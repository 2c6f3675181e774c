// Movies in the Bink container, which differs from the one that our own disc uses: it can only seek
// to its start, and it stores its sound well ahead of its pictures. Nothing writes such files, so
// the simplest possible one is put together here.

#include <gtest/gtest.h>

#include "platform/movie/playback.h"

namespace {

using namespace platform::movie;
using platform::audio::kChannels;
using platform::audio::kRate;
using Words = std::vector<uint32_t>;

constexpr uint32_t kFrames = 100;
constexpr uint32_t kSecondKeyFrame = 61;
constexpr uint32_t kFrameRate = 25;  // One block of sound then lasts exactly one frame.
constexpr uint32_t kSamplesPerFrame = kRate / kFrameRate;
constexpr uint32_t kBlocksAhead = 18;

void Append(Words& words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
}

uint32_t BytesIn(const Words& words) { return words.size() * sizeof(uint32_t); }

// Only its first coefficient is set, which gives a steady level in proportion to `number`.
Words SoundBlock(uint32_t number) {
  constexpr uint32_t kExponent = 23;
  Words block(49);
  block[0] = kExponent << 2 | (number * 100) << 7;
  return block;
}

// The frame's share of the sound, then a grey picture that is as bright as its number.
Words Frame(uint32_t number) {
  Words sound = {0};
  const uint32_t last = std::min(number + kBlocksAhead, kFrames);
  for (uint32_t block = number == 1 ? 1 : number + kBlocksAhead; block <= last; ++block) {
    sound[0] += kSamplesPerFrame * sizeof(int16_t);
    Append(sound, SoundBlock(block));
  }
  if (sound.size() == 1) sound.clear();

  const auto filledPlane = [](uint32_t value) { return value << 1 | 1; };
  Words frame = {BytesIn(sound)};
  Append(frame, sound);
  Append(frame, {0, filledPlane(number), filledPlane(128), filledPlane(128)});
  return frame;
}

Words BinkFile(uint32_t frameRateDivisor = 1) {
  constexpr uint32_t kSignature = 'B' | 'I' << 8 | 'K' << 16 | 'k' << 24;
  constexpr uint32_t kMonoTrack = kRate | 0x5000 << 16;
  Words file = {kSignature, 0, kFrames, 0, kFrames, 64, 48, kFrameRate, frameRateDivisor, 0};
  Append(file, {1, 0, 0, kMonoTrack, 0});

  const size_t index = file.size();
  file.resize(index + kFrames + 1);
  for (uint32_t number = 1; number <= kFrames; ++number) {
    file[index + number - 1] = BytesIn(file) | (number == 1 || number == kSecondKeyFrame);
    Append(file, Frame(number));
  }
  file[index + kFrames] = BytesIn(file);
  file[1] = BytesIn(file) - 8;
  return file;
}

Playback Open(const Words& file) {
  const formats::ByteView bytes(reinterpret_cast<const uint8_t*>(file.data()), BytesIn(file));
  return Playback(std::make_shared<MovieFile>(bytes));
}

// In the middle of the frame.
float LevelAt(const Clip& clip, uint32_t frame) {
  std::vector<float> values(size_t{kSamplesPerFrame} / 2 * kChannels);
  SoundReader(clip, int64_t{frame - 1} * kSamplesPerFrame).Read(values);
  return values.back();
}

TEST(BinkFile, GivesThePictureAndTheSoundOfAnyFrame) {
  const Playback movie = Open(BinkFile());
  ASSERT_FALSE(movie.Damaged);
  EXPECT_EQ(movie.Width, 64u);
  EXPECT_EQ(movie.Frames, kFrames);
  EXPECT_EQ(movie.FrameRate, kFrameRate * movie.FrameRateDiv);
  EXPECT_EQ(movie.clip->keyFrames, (Words{1, kSecondKeyFrame}));

  const float firstLevel = LevelAt(*movie.clip, 1);
  ASSERT_GT(firstLevel, 0);
  for (const uint32_t frame : {1, 2, 16, 90, 61, 27, 100}) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(movie.pictures->Get(frame).planes[0][0], frame);
    EXPECT_NEAR(LevelAt(*movie.clip, frame) / firstLevel, frame, 0.1);
  }
}

TEST(BinkFile, CutShortItEndsAtItsLastWholeFrame) {
  Words file = BinkFile();
  EXPECT_FALSE(Open(file).CutShort);
  file.pop_back();
  EXPECT_EQ(Open(file).Frames, kFrames - 1);
  file.resize(file.size() / 2);
  EXPECT_TRUE(Open(file).CutShort);
}

TEST(BinkFile, AFrameRateThatWouldHoldUpTheGameIsNotBelieved) {
  const Playback movie = Open(BinkFile(1'000'000));
  EXPECT_EQ(movie.FrameRate, 30 * movie.FrameRateDiv);
}

}  // namespace
