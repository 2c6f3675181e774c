/*
 * Streams the music from an image in its own heap and moves its volume step by step. loadMusic
 * opens the bank and starts the channel, skipping whatever is already done, and unloadMusic undoes
 * both. Fades advance only through update(), which has to run every frame. One state variable
 * covers steady play, pause and both fades, so a pause sets a running fade aside and unpause takes
 * it up again.
 */
#include "media/sound/music_manager.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "engine/time/timer.h"
#include "media/sound/dance_sound.h"

namespace {

constexpr char kMusicHeap[] = "MUSIC";
constexpr unsigned kHeapSlack = 128;
// The announcer's welcome is in the first one's opening.
constexpr char kFirstMusic[] = "Sound/Wii/MusicVO.fsb";
constexpr char kLaterMusic[] = "Sound/Wii/Music.fsb";
// The opening is heard once; every repeat starts here.
constexpr unsigned kLoopStartSample = 116480;

}  // namespace

void MusicManager::loadMusic() {
  IO::AllowLoad(true);
  if (!mMusicSound) openMusic();
  if (QOR_ASSERT(mMusicSound) && !mMusicChannel) startMusic();
  // Comes after the start, because playStream sets the channel to the effects volume.
  setMusicVolume(DanceSound::getUserVolume());
  IO::AllowLoad(false);
}

void MusicManager::openMusic() {
  QOR_ASSERT(!mMusicLoaded);
  const char* name = mLoadedBefore ? kLaterMusic : kFirstMusic;
  qorIO::Loader file(name);
  // Set before the outcome is known, so a failed first try also moves on to the later bank.
  mLoadedBefore = true;
  const unsigned long size = file.Remaining();

  const qorMem::ScopedActiveHeap restore;
  if (!qorMem::PushHeap(kMusicHeap, size + kHeapSlack, qorMem::MEM1)) return;
  auto* buf = static_cast<char*>(qorMem::Allocate(__FILE__, __LINE__, size));
  // The stream covers the bytes that were really read, and plays from `buf` for as long as it is
  // open.
  if (QOR_ASSERT(buf)) mMusicSound = DanceSound::openStream(nullptr, buf, file.Read(buf, size));
  if (mMusicSound) return;
  OSReport("The music %s is left out.\n", name);
  // Every screen tries again, and each try would leave a heap behind.
  qorMem::PopHeap();
}

void MusicManager::startMusic() {
  unsigned length = 0;
  DanceSound::check(mMusicSound->setMode(FMOD::kLoopNormal));
  DanceSound::check(mMusicSound->getLength(&length, FMOD::TimeUnit::kSamples));
  DanceSound::check(mMusicSound->setLoopCount(FMOD::kLoopForever));
  // The loop's end is the last sample itself, hence the minus one: a bank of 1,000,000 samples
  // repeats 116,480 to 999,999.
  DanceSound::check(mMusicSound->setLoopPoints(kLoopStartSample, length - 1));

  QOR_ASSERT(!mMusicLoaded);
  mMusicChannel = DanceSound::playStream(mMusicSound, DanceSound::kNoSound);
  mMusicLoaded = true;
  if (!mMusicChannel) return;
  DanceSound::check(mMusicChannel->setLoopCount(FMOD::kLoopForever));
  DanceSound::check(mMusicChannel->setLoopPoints(kLoopStartSample, length - 1));
  DanceSound::check(mMusicChannel->setPosition(0, FMOD::TimeUnit::kSamples));
}

void MusicManager::unloadMusic() {
  if (mMusicSound) {
    QOR_ASSERT(mMusicLoaded);
    if (QOR_ASSERT(mMusicChannel)) DanceSound::stopStream(mMusicChannel);
    // The stream must be closed before its heap is popped, since it reads from there.
    DanceSound::closeStream(mMusicSound);
    mMusicSound = nullptr;
    mMusicChannel = nullptr;
    mMusicLoaded = false;
  } else {
    QOR_ASSERT(!mMusicLoaded);
    QOR_ASSERT(!mMusicChannel);
  }
  qorMem::PopNamedHeap(kMusicHeap);
}

void MusicManager::update() {
  if (mMusicLoaded) {
    QOR_ASSERT(mMusicSound);
    QOR_ASSERT(mMusicChannel);
  }
  // A 2 s fade with frames of 0.02 s covers 0.01 of the range per frame.
  stepFade(mFadeTime > 0 ? GetPrevFrameTime() / mFadeTime : 1.0f);
}

void MusicManager::startFade(eState fade, float time) {
  if (isPaused()) return;
  mFadeTime = time;
  mState = fade;
  // A time of zero or less asserts and jumps to the end of the fade.
  if (!QOR_ASSERT(time > 0.0f)) stepFade(1.0f);
}

// `share` is the part of the whole range to cover.
void MusicManager::stepFade(float share) {
  if (!mMusicChannel || (mState != kFadingIn && mState != kFadingOut)) return;
  float volume = 0;
  DanceSound::check(mMusicChannel->getVolume(&volume));

  const bool rising = mState == kFadingIn;
  // The step starts from the channel's present volume, so a fade that reverses another continues
  // without a jump, and it takes less than the full time.
  volume += (rising ? mMusicVolume : -mMusicVolume) * share;
  // At a music volume of 0 the steps are 0 too; the last test ends a fade-out that could otherwise
  // not progress.
  const bool arrived = rising ? volume >= mMusicVolume : volume <= 0 || mMusicVolume <= 0;
  if (arrived || share >= 1.0f) {
    volume = rising ? mMusicVolume : 0;
    mState = kSteady;
  }
  DanceSound::check(mMusicChannel->setVolume(volume));
}

void MusicManager::pause() {
  if (isPaused()) return;
  if (mMusicChannel) DanceSound::check(mMusicChannel->setPaused(true));
  mPauseState = mState;
  mState = kPaused;
}

void MusicManager::unpause() {
  if (!isPaused()) return;
  if (mMusicChannel) DanceSound::check(mMusicChannel->setPaused(false));
  mState = mPauseState;
}

void MusicManager::setMusicVolume(float volume) {
  mMusicVolume = volume;
  // During a fade only the target changes, as stepFade sets the channel. After a finished fade-out
  // the state is steady, so this call makes the music audible again.
  if (mMusicChannel && mState != kFadingIn && mState != kFadingOut) {
    DanceSound::check(mMusicChannel->setVolume(volume));
  }
}
