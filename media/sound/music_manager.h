// The frontend's music: one bank in a heap of its own, looping past its opening, with pause and
// timed fades. The state of a pause or fade outlasts unloading.
#pragma once

#include "platform/audio.h"

class MusicManager {
 public:
  static void init() {}
  static void update();

  // Pushes the heap "MUSIC" and starts the music; when it already plays, only applies the user's
  // volume.
  static void loadMusic();
  // Also pops "MUSIC", with every heap above it.
  static void unloadMusic();

  static void pause();
  static void unpause();
  static bool isPaused() { return mState == kPaused; }

  // `seconds` is the time for the whole range. Both are ignored while paused.
  static void fadeIn(float seconds) { startFade(kFadingIn, seconds); }
  static void fadeOut(float seconds) { startFade(kFadingOut, seconds); }

  static void setMusicVolume(float volume);
  static float getMusicVolume() { return mMusicVolume; }

 private:
  enum eState : int { kSteady, kPaused, kFadingIn, kFadingOut };

  static void openMusic();
  static void startMusic();
  static void startFade(eState fade, float time);
  static void stepFade(float share);

  static inline FMOD::Sound* mMusicSound = nullptr;
  static inline FMOD::Channel* mMusicChannel = nullptr;
  static inline bool mMusicLoaded = false;
  static inline bool mLoadedBefore = false;
  static inline eState mState = kSteady;
  static inline eState mPauseState = kSteady;
  static inline float mMusicVolume = 1.0f;
  static inline float mFadeTime = 0;
};
