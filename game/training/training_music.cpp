// The song's volume: its fades at both ends of a section, and its loop under the statistics.
#include <algorithm>

#include "engine/time/timer.h"
#include "game/training/training_room.h"
#include "media/sound/dance_sound.h"
#include "media/video/game_video.h"

namespace {

// Volume a second.
constexpr float kFadeSpeed = 1.0f;
constexpr float kStatFadeInSpeed = 0.75f;

constexpr float kFadeOutBeforeEnd = 1.0f;

constexpr float kStatMusicShare = 0.7f;
// In seconds since the loop began.
constexpr float kStatFadeInStart = 1.0f;
constexpr float kStatFadeInEnd = 6.0f;

float mVideoVolume = 1.0f;
float mStatMusicVolume = kStatMusicShare;
bool mFadingAudio = false;   // The song is fading in.
bool mFadeAudioOut = false;  // It has faded in, and is to fade out at the end.

}  // namespace

void TrainingRoom::setVideoVolume(float volume) {
  mVideoVolume = volume;
  mStatMusicVolume = kStatMusicShare * volume;
}

void TrainingRoom::SilenceSong() {
  mFadingAudio = mFadeAudioOut = false;
  DanceVideo::setGlobalVolume(0.0f);
}

void TrainingRoom::RestoreVolume() {
  // The player may have changed it in the very pause from which they quit.
  setVideoVolume(DanceSound::getUserVolume());
  DanceVideo::setGlobalVolume(mVideoVolume);
}

void TrainingRoom::FadeSong() const {
  const float volume = DanceVideo::getGlobalVolume();
  const float step = kFadeSpeed * GetPrevFrameTime();

  // The fade-in is gone through even at full volume, where a disc error or the pause menu may have
  // left the song, because the fade-out waits for it.
  if (!mFadingAudio && !mFadeAudioOut) {
    mFadingAudio = m_fClock > m_fSectionStartTime - kLeadIn;
  } else if (mFadingAudio) {
    mFadeAudioOut = volume + step >= mVideoVolume;
    mFadingAudio = !mFadeAudioOut;
    DanceVideo::setGlobalVolume(std::min(volume + step, mVideoVolume));
  } else if (m_fClock > m_fEndTime - kFadeOutBeforeEnd) {
    DanceVideo::setGlobalVolume(std::max(0.0f, volume - step));
  }
}

void TrainingRoom::ResetStatMusic() {
  m_bStatMusicPlaying = m_bStatMusicFadingOut = false;
  m_fStatMusicVolume = m_fStatMusicTime = 0.0f;
}

void TrainingRoom::UpdateMusic() {
  if (!IsComplete()) return;
  const float dt = GetPrevFrameTime();

  if (m_bStatMusicFadingOut) {
    if (m_fStatMusicVolume < 0.0f) {
      m_fStatMusicVolume = 0.0f;
      m_bStatMusicFadingOut = false;
    }
    m_fStatMusicVolume -= kFadeSpeed * dt;
    DanceVideo::setGlobalVolume(m_fStatMusicVolume);
  } else if (!m_bStatMusicPlaying) {
    DanceVideo::setGlobalVolume(0.0f);
    GameVideo::SetTrainingStartTimeForMusic(m_stepSequenceStart + m_fSectionStartTime);
    m_bStatMusicPlaying = true;
    m_fStatMusicTime = 0.0f;
  } else {
    m_fStatMusicTime += dt;
    // Even an empty section waits for the fade-in, or its loop would do nothing but seek.
    if (m_fStatMusicTime <= kStatFadeInStart) return;
    if (m_fStatMusicTime < kStatFadeInEnd) {
      m_fStatMusicVolume = std::min(m_fStatMusicVolume + kStatFadeInSpeed * dt, mStatMusicVolume);
      DanceVideo::setGlobalVolume(m_fStatMusicVolume);
    } else if (m_fStatMusicTime > m_fEndTime - m_fSectionStartTime) {
      m_bStatMusicPlaying = false;
      m_bStatMusicFadingOut = true;
    }
  }
}
