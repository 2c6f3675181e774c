// The audience: its ambience, whose mood runs from 0 to 1, and its one-shot cheers.
#pragma once

#include "platform/audio.h"

class CrowdManager {
 public:
  // The judges never drive it quite to the end.
  static constexpr float kHighestMood = 0.999f;

  // An ambience that already runs keeps its mood.
  static FMOD::Event* startBackgroundSound(float state);
  static void stopBackgroundSound();
  static void setBackgroundState(float state);

  // A paused ambience runs on in silence.
  static void pause();
  static void unpause();
  // Pauses the ambience and refuses the one-shots.
  static void muteCrowd(bool mute);
  static void globalVolumeChange();
  static void endDance() { unpause(); }

  static void playEndSound();
  static void playFlairCheer(float level);

 private:
  static constexpr float kNotPaused = -1.0f;

  static inline FMOD::Event* mBackgroundSound = nullptr;
  static inline float mPauseVol = kNotPaused;
};
