// The video of the dance being played. Its soundtrack is the song and its frame number the dance
// clock. Judges' cut-aways are shown over it, and in the training room it is only the music.
#pragma once

#include "media/judges/judge_scripts.h"
#include "media/video/dance_video.h"

class GameVideo {
 public:
  // Reads the catalogue of cut-aways.
  static void Initialise();

  // These bracket a dance, and a video phase with it.
  static void Start(const char* videoFileName);
  static void End();

  static void Update();
  static void Render(float w, float h);

  static unsigned GetCurrentFrame() { return DanceVideo::GetCurrentFrame(m_gameDanceDVHandle); }
  static unsigned GetTotalFrames() { return DanceVideo::GetTotalFrame(m_gameDanceDVHandle); }
  static float GetFrameRate() { return DanceVideo::GetFrameRate(m_gameDanceDVHandle); }
  static bool IsVideoFinished() { return DanceVideo::IsOnLastFrame(m_gameDanceDVHandle); }

  static void Pause(bool pause);
  static bool IsPaused() { return DanceVideo::IsPaused(m_gameDanceDVHandle); }

  // Whether a cut-away may be asked for now.
  static bool AddJudgeCutAway();
  // Schedules one: a pleased judge above 0.5, else a displeased one.
  static void ErrorInsert(float level);

  // The training room. Its video's first 100 frames are the introduction, the rest the ending.
  static void SetTrainingMode(const char* name, float seconds);
  static void SetTrainingStartTime(float seconds);
  static void SetTrainingStartTimeForMusic(float seconds);
  static void StopTrainingMusic();
  static void PlayIntro();
  static void PlayTrainingEnd();
  static bool IsTrainingIntroFinished();
  // A few updates after that: the song has been started, and the ending may be played.
  static bool IsTrainingSongStarted();
  static bool IsTrainingEndFinished();
  static void Reset();
  static void PauseTrainingRoom(bool pause);
  static bool IsTrainingRoomPaused();

 private:
  static constexpr int kMaxCutAways = 3;

  struct DanceReactionClip {
    char fileName[100] = {};
    int inUse = 0;
    dvHandle handle = kNoVideo;
  };

  struct DANCEREACTIONS_STRUCT {
    int numberGood;
    int numberBad;
    DanceReactionClip* goodClips;
    DanceReactionClip* badClips;

    std::span<DanceReactionClip> Clips(bool good) const {
      return good ? std::span(goodClips, numberGood) : std::span(badClips, numberBad);
    }
  };

  static void LoadJudge(LuaWrapper& lua, const char* table, DANCEREACTIONS_STRUCT& judge);
  static DanceReactionClip* DrawClip(bool good);
  static void SelectCutAways();
  static void UnloadCutAways();
  static void UpdateCutAway();
  static void ShowCutAway();
  static void DropCutAway();

  static void RestartTrainingVideo(int stage);
  static void UpdateTraining();

  static inline DANCEREACTIONS_STRUCT m_hDanceVideoErrors[kNumberOfJudges] = {};

  static inline char m_gameVideoFilename[256] = {};
  static inline dvHandle m_gameDanceDVHandle = kNoVideo;
  static inline bool m_started = false;

  // An entry is null when no judge has a clip of that kind.
  static inline DanceReactionClip* GoodSelection[kMaxCutAways] = {};
  static inline DanceReactionClip* BadSelection[kMaxCutAways] = {};
  static inline int numGoodReactions = 0;
  static inline int numBadReactions = 0;
  static inline int totalReactions = 0;

  static inline bool m_ErrorInsert = false;   // A cut-away is scheduled or showing.
  static inline bool m_InsertRender = false;  // It is showing.
  static inline int m_InsertEnd = 0;          // Updates for which its last picture is still held.
  static inline dvHandle m_DvError = kNoVideo;
  static inline unsigned m_iDelayInsertFrame = 0;
  static inline unsigned m_iDelayEndFrame = 0;
  static inline float mErrorLevel = 0;

  static inline bool m_trainingMode = false;
  static inline dvHandle m_trainingDanceDVHandle = kNoVideo;
  static inline int m_trainingVideoStage = 0;
};
