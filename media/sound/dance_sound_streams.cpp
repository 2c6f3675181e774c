// The sound layer's streams over memory images, and the buffer that the voice-overs share.

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "media/sound/dance_sound.h"

namespace {

constexpr unsigned kStreamBufferSize = 24576;
constexpr unsigned kDecodeBufferSize = 8192;
// FMOD streams straight out of the image it is given, so that memory must stay in place and
// unchanged until the stream is released.
constexpr FMOD::Mode kStreamInMemory = FMOD::kHardware | FMOD::kCreateStream | FMOD::kOpenMemory;

// A voice-over fades out over kTailFadeMs, and is silent kTailSilenceMs before its bank ends.
constexpr float kTailFadeMs = 150.0f;
constexpr float kTailSilenceMs = 150.0f;
constexpr float kInaudible = 0.075f;

// A failed query, such as one on a stale channel, counts as not playing.
bool IsPlaying(FMOD::Channel* channel) {
  bool playing = false;
  DanceSound::check(channel->isPlaying(&playing));
  return playing;
}

}  // namespace

// `size` matters only together with `buf`. Closing the stream does not free the image; its memory
// belongs to the heap it came from.
FMOD::Sound* DanceSound::openStream(const char* track, char* buf, unsigned long size) {
  if (!isReady() || !QOR_ASSERT(track || buf)) return nullptr;
  const std::span<char> image = buf ? std::span(buf, size) : qorIO::Loader(track).ReadAll();
  return createStream(image.data(), image.size(), kStreamInMemory | FMOD::kLowMemory);
}

FMOD::Sound* DanceSound::createStream(const char* image, unsigned long size, FMOD::Mode mode) {
  const FMOD::CreateSoundInfo info = {static_cast<uint32_t>(size), kDecodeBufferSize};
  FMOD::Sound* stream = nullptr;
  check(getSystemObject()->createStream(image, mode, info, &stream));
  return stream;
}

FMOD::Channel* DanceSound::playStream(FMOD::Sound* sound, eDanceSounds s) {
  if (!isReady() || !QOR_ASSERT(sound)) return nullptr;
  // Paused, so that nothing is heard before the volume is set.
  FMOD::Channel* channel = nullptr;
  if (!check(getSystemObject()->playSound(sound, true, &channel))) return nullptr;
  // A sound played as kNoSound is not recorded, so pausing all sounds, the voice-over volume and
  // the tail fade pass it by.
  if (s != kNoSound && isKnown(s)) {
    mActiveStreams[s] = channel;
    mLoopingStream[s] = false;
  }
  check(channel->setVolume(mFXVolume));
  check(channel->setPaused(false));
  return channel;
}

FMOD::Channel* DanceSound::playLooping(eDanceSounds s) {
  if (!isReady() || !isKnown(s) || !isStream(s) || !mStreamingAudio[s]) return nullptr;
  check(mStreamingAudio[s]->setMode(FMOD::kLoopNormal));
  FMOD::Channel* channel = playStream(mStreamingAudio[s], s);
  if (!channel) return nullptr;
  check(channel->setLoopCount(FMOD::kLoopForever));
  // Must follow playStream, which clears the flag. Without it, update() would fade the stream out
  // and stop it near the end of its first pass.
  mLoopingStream[s] = true;
  return channel;
}

void DanceSound::stop(FMOD::Channel* sound) {
  if (isReady() && QOR_ASSERT(sound)) check(sound->stop());
}

void DanceSound::setVolume(FMOD::Channel* sound, float volume) {
  if (isReady() && QOR_ASSERT(sound)) check(sound->setVolume(volume * mFXVolume));
}

void DanceSound::stopStream(FMOD::Channel* channel) {
  if (isReady() && QOR_ASSERT(channel)) check(channel->stop());
}

void DanceSound::closeStream(FMOD::Sound* stream) {
  if (isReady() && QOR_ASSERT(stream)) check(stream->release());
}

void DanceSound::createOvarBuffer() {
  auto* start = static_cast<char*>(qorMem::Allocate(__FILE__, __LINE__, kOvarBufferSize));
  // After a failed allocation the size is 0, so loadOvarSound finds no space for a bank.
  mOvarBuffer = {start, start ? kOvarBufferSize : 0, start};
}

void DanceSound::clearOvarBuffer() {
  // The streams read from this buffer, so they must be closed before new banks may overwrite it.
  stopAllOvarSounds();
  mOvarBuffer.mBufferCurrent = mOvarBuffer.mBufferStart;
}

// Takes the next free piece of the shared buffer. Loading the same sound again takes a new piece,
// and the old one is regained only by clearOvarBuffer. A bank that does not fit is refused, and an
// earlier stream of that sound stays usable.
void DanceSound::loadOvarSound(eDanceSounds s) {
  if (!isReady() || !isKnown(s) || !QOR_ASSERT(isStream(s))) return;
  check(getSystemObject()->setStreamBufferSize(kStreamBufferSize));

  IO::AllowLoad(true);
  qorIO::Loader file(mSoundSource[s].name);
  const unsigned long size = file.Remaining();
  char* bank = mOvarBuffer.mBufferCurrent;
  // With banks of 300,000 and 400,000 bytes loaded, 170,400 of the 870,400 bytes remain.
  const unsigned long space = mOvarBuffer.mBufferSize - (bank - mOvarBuffer.mBufferStart);
  if (QOR_ASSERT(size <= space)) {
    mOvarBuffer.mBufferCurrent += size;
    // If the read falls short, the rest of the bank is zeros and not remains of an earlier one.
    std::fill_n(bank, size, 0);
    file.Read(bank, size);
    if (mStreamingAudio[s]) closeStream(mStreamingAudio[s]);
    mStreamingAudio[s] = createStream(bank, size, kStreamInMemory);
    if (!mStreamingAudio[s]) OSReport("The voice-over %s is left out.\n", mSoundSource[s].name);
  }
  IO::AllowLoad(false);
}

// Afterwards these sounds cannot be played until loadOvarSound opens them again.
void DanceSound::stopAllOvarSounds() {
  for (int s = VO_VerraLin; s <= UnderScore; ++s) {
    if (!mStreamingAudio[s]) continue;
    if (mActiveStreams[s] && IsPlaying(mActiveStreams[s])) stopStream(mActiveStreams[s]);
    mActiveStreams[s] = nullptr;
    closeStream(mStreamingAudio[s]);
    mStreamingAudio[s] = nullptr;
  }
}

// The tail fade works from the effects volume, so it replaces this level in a voice-over's last
// 300 ms.
void DanceSound::setOvarSoundVolume(float volume) {
  for (int s = VO_VerraLin; s <= UnderScore; ++s) {
    if (mStreamingAudio[s] && mActiveStreams[s]) check(mActiveStreams[s]->setVolume(volume));
  }
}

// Runs once per frame for each stream. It also forgets channels that have ended, so that later
// calls do not touch them.
void DanceSound::fadeVoiceOverTail(int s) {
  FMOD::Channel*& channel = mActiveStreams[s];
  if (!channel || mLoopingStream[s]) return;
  unsigned position = 0;
  if (!IsPlaying(channel) ||
      !check(channel->getPosition(&position, FMOD::TimeUnit::kMilliseconds))) {
    channel = nullptr;
    return;
  }
  unsigned length = 0;
  if (!mStreamingAudio[s]) return;
  check(mStreamingAudio[s]->getLength(&length, FMOD::TimeUnit::kMilliseconds));

  // Subtracting as floats lets the result go below zero; unsigned values would wrap to a huge
  // remainder.
  const float left = static_cast<float>(length) - static_cast<float>(position);
  if (left >= kTailFadeMs + kTailSilenceMs) return;
  // At an effects volume of 0.8, 225 ms left gives 0.8 * 75 / 150 = 0.4. At 160 ms left it is
  // about 0.053, below kInaudible, so the channel is stopped.
  const float volume = std::clamp(mFXVolume * (left - kTailSilenceMs) / kTailFadeMs, 0.0f, 1.0f);
  if (volume > kInaudible) {
    check(channel->setVolume(volume));
    return;
  }
  check(channel->setVolume(0));
  check(channel->stop());
  channel = nullptr;
}
