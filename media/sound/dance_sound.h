// The one sound layer: named sounds, the announcer's voice-overs, the effects volume with its
// fades, and the user's volume, which also drives the videos and the music.
#pragma once

#include "platform/audio.h"

class DanceSound {
 public:
  enum eDanceSounds : int {
    kNoSound = -1,

    UI_ScoreSting = 0,
    UI_Flair,
    UI_HoldComplete,
    UI_ComboUp,
    UI_ComboDown,

    FE_Navigate = 5,
    FE_Select,
    FE_Back,
    FE_Invalid,
    FE_Adjust,
    FE_Transition,
    FE_ScoreCount,
    FE_ScoreCountEnd,

    // None of these starts twice within 1.5 s, or while the crowd is muted.
    Crowd_BG = 13,
    Crowd_Intro,
    Crowd_End,
    Crowd_Flair,
    Crowd_Critique,
    Crowd_Critique_Dance,
    Crowd_Score,
    Crowd_Total,
    Crowd_Completion,
    Crowd_HiScore,
    Crowd_Hold,
    Crowd_Combo,

    // Streams, which play only after loadOvarSound.
    VO_VerraLin = 25,
    VO_Poz,
    VO_Tovik,
    VO_ComIntro1,
    VO_ComIntro2,
    VO_Final,
    VO_Trophy,
    VO_Score_03 = 32,
    VO_Score_30 = 59,
    UnderScore = 60,

    kNumberOfSounds = 61,
  };

  enum eEventGroups : int { kFE, kUI, kCrowds, kVoiceOver, kUnderScore, kNumberOfGroups };

  // The announcer's call for a total of the three marks; kNoSound unless it is 3 to 30.
  static constexpr eDanceSounds totalCall(unsigned total) {
    constexpr unsigned kLowest = 3;
    constexpr unsigned kHighest = 30;
    if (total < kLowest || total > kHighest) return kNoSound;
    return eDanceSounds(VO_Score_03 + total - kLowest);
  }

  static bool init(unsigned long memory);
  static bool isInitialised() { return mEventSystem != nullptr; }
  static void update();

  // An FMOD::Event* for an event, an FMOD::Channel* for a stream; null when nothing plays.
  static void* play(eDanceSounds s);
  static void* playParameter(eDanceSounds s, const char* parameter, float value);
  // Streams only.
  static FMOD::Channel* playLooping(eDanceSounds s);

  static bool play(FMOD::Event* sound);
  static void stop(FMOD::Event* sound);
  static void stop(FMOD::Channel* sound);
  // Relative to the effects volume.
  static void setVolume(FMOD::Event* sound, float volume);
  static void setVolume(FMOD::Channel* sound, float volume);
  static float getVolume(FMOD::Event* sound);
  static void setParameter(FMOD::Event* sound, const char* name, float value);

  // The effects volume.
  static void setGlobalVolume(float volume);
  static float getGlobalVolume() { return mFXVolume; }
  static void fadeGlobalVolume(float target, float seconds);

  static void setUserVolume(float volume);
  static float getUserVolume() { return mUserVolume; }
  // Sets the effects, the videos and the music to the user's volume.
  static void resetUserVolume();

  // Events and voice-overs, but not the music.
  static void setPausedAllSounds(bool paused);
  static void stopAllEvents();
  static void muteCrowd(bool mute) { mMuteCrowdSounds = mute; }

  static FMOD::System* getSystemObject();
  static FMOD::Event* getSoundEvent(eEventGroups group, const char* name);

  // With `buf` null, the file `track` is first read into the active heap.
  static FMOD::Sound* openStream(const char* track, char* buf, unsigned long size);
  static FMOD::Channel* playStream(FMOD::Sound* sound, eDanceSounds s);
  static void stopStream(FMOD::Channel* channel);
  static void closeStream(FMOD::Sound* stream);

  // The voice-over banks share one buffer, which is filled bank by bank and emptied all at once.
  static void createOvarBuffer();
  static void clearOvarBuffer();
  static void loadOvarSound(eDanceSounds s);
  static void stopAllOvarSounds();
  // Not relative to the effects volume.
  static void setOvarSoundVolume(float volume);

  static void errorCheck(FMOD_RESULT result, const char* file, int line);
  // errorCheck with the caller's own place; true for success.
  static bool check(FMOD_RESULT result, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE());

 private:
  static constexpr unsigned long kOvarBufferSize = 0xD4800;

  enum eSoundFlags : int { kEventFlag = 0x1, kVoiceOverFlag = 0x8, kStreamFlags = 0x2 | 0x4 | 0x8 };

  struct SoundSource {
    eEventGroups group;
    int flags;
    const char* name;  // An event's name in its group, or a bank's path.
  };

  struct OvarBuffer {
    char* mBufferStart;
    unsigned long mBufferSize;
    char* mBufferCurrent;
  };

  // Hook for a platform on which only one thread may use the library.
  static void threadCheck() {}
  // Opens every operation that needs the library.
  static bool isReady();
  static bool isKnown(eDanceSounds s);
  static bool isStream(int s) { return (mSoundSource[s].flags & kStreamFlags) != 0; }

  static void loadEventProject();
  static FMOD::EventCategory* getMasterCategory();
  static bool passCrowdGate(eDanceSounds s);
  static FMOD::Sound* createStream(const char* image, unsigned long size, FMOD::Mode mode);
  static void fadeVoiceOverTail(int s);

  static const SoundSource mSoundSource[kNumberOfSounds];

  static inline FMOD::EventSystem* mEventSystem = nullptr;
  static inline FMOD::EventGroup* mEventGroups[kNumberOfGroups] = {};

  static inline FMOD::Sound* mStreamingAudio[kNumberOfSounds] = {};
  static inline FMOD::Channel* mActiveStreams[kNumberOfSounds] = {};
  static inline bool mLoopingStream[kNumberOfSounds] = {};
  static inline float mTimeSinceLastPlay[kNumberOfSounds] = {};
  static inline int mLowStream = -1;
  static inline int mHiStream = -1;
  static inline OvarBuffer mOvarBuffer = {};

  static inline float mFXVolume = 1.0f;
  static inline float mUserVolume = 1.0f;
  static inline float mFadeTimer = -1.0f;
  static inline float mVolumeFadeRate = 0;
  static inline bool mMuteCrowdSounds = false;
};
