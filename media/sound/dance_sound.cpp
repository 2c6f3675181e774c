// The sound layer's start-up, its events and its volumes.

#include "media/sound/dance_sound.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"
#include "engine/time/timer.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/music_manager.h"
#include "media/sound/sound_loader.h"
#include "media/video/dance_video.h"

namespace {

constexpr int kChannels = 40;
// Room for the heap's own bookkeeping and for aligning its two blocks.
constexpr unsigned long kHeapSlack = 128;
// Also the timers' starting value, so that a crowd sound can play right after init.
constexpr float kCrowdRepeatSeconds = 1.5f;

constexpr bool IsCrowd(int s) { return s >= DanceSound::Crowd_BG && s <= DanceSound::Crowd_Combo; }

}  // namespace

// Builds the layer in a fixed order: memory, event system, event project, voice-over banks. A
// repeated call asserts, changes nothing and still returns true.
bool DanceSound::init(unsigned long memory) {
  QOR_ASSERT(memory > 0);
  if (!QOR_ASSERT(mEventSystem == NULL)) return true;

  void* memPtr = nullptr;
  {
    const qorMem::ScopedActiveHeap restore;
    // The heap holds both FMOD's pool and the voice-over buffer: for a `memory` of 1,000,000 it
    // takes 1,000,000 + 870,400 + 128 = 1,870,528 bytes. Both blocks must be allocated while this
    // heap is the active one.
    qorMem::PushHeap("FMOD", memory + kOvarBufferSize + kHeapSlack, qorMem::MEM2);
    memPtr = qorMem::Allocate(__FILE__, __LINE__, memory);
    QOR_ASSERT(memPtr);
    createOvarBuffer();
  }
  // FMOD accepts its memory pool only before its first object is created.
  check(FMOD_Memory_Initialize(memPtr, static_cast<int>(memory)));
  check(FMOD::EventSystem_Create(&mEventSystem));
  unsigned version = 0;
  check(mEventSystem->getVersion(&version));
  check(mEventSystem->init(kChannels));
  loadEventProject();

  for (int s = 0; s < kNumberOfSounds; ++s) {
    mStreamingAudio[s] = nullptr;
    // The first stream found stays the low bound and the last one becomes the high bound; update()
    // walks this range.
    if (isStream(s) && mLowStream < 0) mLowStream = s;
    if (isStream(s)) mHiStream = s;
    if (IsCrowd(s)) mTimeSinceLastPlay[s] = kCrowdRepeatSeconds;
  }
  clearOvarBuffer();
  // This works although FMOD's file access is already refused, because the banks are read by the
  // engine's own loader and streamed from memory.
  for (const eDanceSounds name : {VO_VerraLin, VO_Tovik, VO_Poz}) loadOvarSound(name);
  return true;
}

// FMOD may open files only between SoundLoader::init and setNoAccess, so everything it needs from
// disc, the project and the groups' event data, has to be loaded in between.
void DanceSound::loadEventProject() {
  check(mEventSystem->setMediaPath("/Sound/Wii"));
  FMOD::System* system = getSystemObject();
  QOR_ASSERT(system);
  SoundLoader::init(system);

  check(mEventSystem->load("SFX.FEV"));
  check(mEventSystem->getGroup("SFX/All/FE", false, &mEventGroups[kFE]));
  check(mEventSystem->getGroup("SFX/All/Crowds", false, &mEventGroups[kCrowds]));
  check(mEventSystem->getGroup("SFX/All/UI", false, &mEventGroups[kUI]));
  for (const eEventGroups group : {kUI, kFE, kCrowds}) {
    // Without its bank, each of its events would fail aloud whenever it is played.
    FMOD::EventGroup*& events = mEventGroups[group];
    // getSoundEvent returns null for a null group without calling FMOD.
    if (events && !check(events->loadEventData())) events = nullptr;
  }
  int frontendEvents = 0;
  if (mEventGroups[kFE]) check(mEventGroups[kFE]->getNumEvents(&frontendEvents));

  SoundLoader::setNoAccess(system);
}

void DanceSound::update() {
  if (!isReady()) return;
  const float frameTime = GetPrevFrameTime();
  if (mFadeTimer > 0) {
    // The last step is cut to the time left, so the fade ends on its target: at a rate of -2 per
    // second with 0.02 s left, a 0.033 s frame lowers the volume by 0.04, not 0.066.
    const float dt = std::min(frameTime, mFadeTimer);
    mFadeTimer -= dt;
    setGlobalVolume(mFXVolume + dt * mVolumeFadeRate);
  }
  check(mEventSystem->update());
  for (int s = mLowStream; s <= mHiStream; ++s) fadeVoiceOverTail(s);
  for (int s = Crowd_BG; s <= Crowd_Combo; ++s) mTimeSinceLastPlay[s] += frameTime;
}

void* DanceSound::play(eDanceSounds s) { return playParameter(s, nullptr, 0); }

// The result's real type depends on the sound, so the caller must cast to the right one. Streams
// ignore the parameter. For an event it is set before the start, so that the sound begins with
// that value.
void* DanceSound::playParameter(eDanceSounds s, const char* parameter, float value) {
  if (!isReady() || !isKnown(s)) return nullptr;
  if (isStream(s)) return mStreamingAudio[s] ? playStream(mStreamingAudio[s], s) : nullptr;
  if (IsCrowd(s) && !passCrowdGate(s)) return nullptr;

  FMOD::Event* event = getSoundEvent(mSoundSource[s].group, mSoundSource[s].name);
  if (!event) return nullptr;
  setParameter(event, parameter, value);
  play(event);
  return event;
}

// Each crowd sound has its own timer, and a refused attempt does not restart it: after a start at
// 0 s, a try at 1.0 s is refused and one at 1.5 s passes.
bool DanceSound::passCrowdGate(eDanceSounds s) {
  if (mMuteCrowdSounds || mTimeSinceLastPlay[s] < kCrowdRepeatSeconds) return false;
  mTimeSinceLastPlay[s] = 0;
  return true;
}

bool DanceSound::play(FMOD::Event* sound) {
  if (!isReady() || !QOR_ASSERT(sound != NULL) || !check(sound->start())) return false;
  check(sound->setVolume(mFXVolume));
  return true;
}

void DanceSound::stop(FMOD::Event* sound) {
  if (isReady() && QOR_ASSERT(sound)) check(sound->stop(false));
}

void DanceSound::setVolume(FMOD::Event* sound, float volume) {
  if (isReady() && QOR_ASSERT(sound)) check(sound->setVolume(volume * mFXVolume));
}

// The result already contains the effects volume; passing it back to setVolume would scale it
// twice. It is 0 for a null event.
float DanceSound::getVolume(FMOD::Event* sound) {
  float volume = 0.0f;
  if (sound && isReady()) check(sound->getVolume(&volume));
  return volume;
}

// A null event or name is allowed and does nothing; play(s) relies on this by passing no parameter
// name.
void DanceSound::setParameter(FMOD::Event* sound, const char* name, float value) {
  FMOD::EventParameter* parameter = nullptr;
  if (!sound || !name || !check(sound->getParameter(name, &parameter))) return;
  float current = 0;
  check(parameter->getValue(&current));
  if (current != value) check(parameter->setValue(value));
}

void DanceSound::setGlobalVolume(float volume) {
  // The new volume must be stored first, because CrowdManager's call back into setVolume
  // multiplies by it.
  mFXVolume = volume;
  CrowdManager::globalVolumeChange();
  if (FMOD::EventCategory* master = getMasterCategory()) check(master->setVolume(volume));
}

// From 1.0 to 0.25 in 1.5 s gives a rate of -0.5 per second, which update() applies. A time of
// zero or less ends a running fade and sets the target at once.
void DanceSound::fadeGlobalVolume(float target, float seconds) {
  mFadeTimer = seconds;
  if (seconds > 0) {
    mVolumeFadeRate = (target - mFXVolume) / seconds;
  } else {
    setGlobalVolume(target);
  }
}

void DanceSound::setUserVolume(float volume) {
  mUserVolume = volume;
  resetUserVolume();
}

void DanceSound::resetUserVolume() {
  setGlobalVolume(mUserVolume);
  DanceVideo::setGlobalVolume(mUserVolume);
  MusicManager::setMusicVolume(mUserVolume);
}

// Streams are paused channel by channel, apart from the master category. The music is not reached,
// because it is played as kNoSound and so has no entry in mActiveStreams.
void DanceSound::setPausedAllSounds(bool paused) {
  if (FMOD::EventCategory* master = getMasterCategory()) check(master->setPaused(paused));
  for (int s = VO_VerraLin; s <= UnderScore; ++s) {
    if (mStreamingAudio[s] && mActiveStreams[s]) check(mActiveStreams[s]->setPaused(paused));
  }
}

void DanceSound::stopAllEvents() {
  if (FMOD::EventCategory* master = getMasterCategory()) check(master->stopAllEvents());
}

FMOD::System* DanceSound::getSystemObject() {
  FMOD::System* system = nullptr;
  if (isReady()) check(mEventSystem->getSystemObject(&system));
  return system;
}

FMOD::Event* DanceSound::getSoundEvent(eEventGroups group, const char* name) {
  FMOD::Event* event = nullptr;
  if (mEventGroups[group]) check(mEventGroups[group]->getEvent(name, &event));
  return event;
}

FMOD::EventCategory* DanceSound::getMasterCategory() {
  FMOD::EventCategory* master = nullptr;
  if (isReady()) check(mEventSystem->getCategory("master", &master));
  return master;
}

// Asserts when the layer is not started; isInitialised() is the silent test.
bool DanceSound::isReady() {
  threadCheck();
  return QOR_ASSERT(mEventSystem != NULL);
}

bool DanceSound::isKnown(eDanceSounds s) { return QOR_ASSERT(s >= 0 && s < kNumberOfSounds); }

void DanceSound::errorCheck(FMOD_RESULT result, const char* file, int line) {
  // Sounds end by themselves, so a stale handle is no fault.
  if (result == FMOD_OK || result == FMOD_ERR_INVALID_HANDLE) return;
  QOR_ASSERT(result != FMOD_ERR_MEMORY);
  OSReport("FMOD error in %s at line %d : (%d) %s\n", file, line, result, FMOD_ErrorString(result));
}

// A stale handle is not reported, yet it still returns false, so callers can tell that the
// operation had no effect.
bool DanceSound::check(FMOD_RESULT result, const char* file, int line) {
  errorCheck(result, file, line);
  return result == FMOD_OK;
}
