/*
 * Keeps a single ambience event and plays the cheers through DanceSound. A stored event marks a
 * running ambience and a stored volume marks a pause; together they decide whether pausing,
 * resuming or a volume change does anything. DanceSound::setGlobalVolume calls back here, so that
 * a new effects volume reaches the ambience.
 */
#include "media/sound/crowd_manager.h"

#include "media/sound/dance_sound.h"

namespace {

constexpr char kMoodParameter[] = "CrowdState";
constexpr float kEndOfDanceMood = 0.5f;

}  // namespace

FMOD::Event* CrowdManager::startBackgroundSound(float state) {
  // The crowd gate returns null while the crowd is muted or within 1.5 s of the last start; the
  // pointer then stays null and a later call tries again.
  if (!mBackgroundSound) {
    mBackgroundSound = static_cast<FMOD::Event*>(
        DanceSound::playParameter(DanceSound::Crowd_BG, kMoodParameter, state));
  }
  return mBackgroundSound;
}

void CrowdManager::stopBackgroundSound() {
  if (mBackgroundSound) DanceSound::stop(mBackgroundSound);
  mBackgroundSound = nullptr;
}

void CrowdManager::setBackgroundState(float state) {
  DanceSound::setParameter(mBackgroundSound, kMoodParameter, state);
}

void CrowdManager::pause() {
  // A second pause must not store the zero volume that the first one set.
  if (mPauseVol != kNotPaused || !mBackgroundSound) return;
  mPauseVol = DanceSound::getVolume(mBackgroundSound);
  DanceSound::setVolume(mBackgroundSound, 0.0f);
}

void CrowdManager::unpause() {
  if (mPauseVol == kNotPaused || !mBackgroundSound) return;
  // Not through the sound layer, which would scale it by the effects volume a second time.
  DanceSound::check(mBackgroundSound->setVolume(mPauseVol));
  mPauseVol = kNotPaused;
}

void CrowdManager::muteCrowd(bool mute) {
  if (mute) {
    pause();
  } else {
    unpause();
  }
  DanceSound::muteCrowd(mute);
}

void CrowdManager::globalVolumeChange() {
  // A paused ambience is passed over, or it would become audible again.
  if (mBackgroundSound && mPauseVol == kNotPaused) DanceSound::setVolume(mBackgroundSound, 1.0f);
}

void CrowdManager::playEndSound() {
  DanceSound::playParameter(DanceSound::Crowd_End, "CrowdEndState", kEndOfDanceMood);
}

void CrowdManager::playFlairCheer(float level) {
  DanceSound::playParameter(DanceSound::Crowd_Flair, "FlairLevel", level);
}
