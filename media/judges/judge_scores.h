// The reveal of the marks. For each judge the announcer gives the name, the judge holds up a
// paddle, and the crowd and the couple react; then the announcer calls the total.
#pragma once

#include <cstdint>

#include "media/judges/judge_scripts.h"
#include "media/judges/reactions.h"
#include "media/sound/dance_sound.h"

class JudgeScores {
 public:
  // In order: opening, three times naming, paddle and reaction, then closing, closed and ended.
  enum eState : int {
    kOpening = 0,
    kReaction = 1,
    kPaddle = 2,
    kClosing = 4,
    kClosed = 5,
    kEnded = 7,
    kNaming = 8,
  };
  static constexpr int kNoJudge = -1;

  // Only the first call counts. Keeps the reference, to find each dance's couple and song.
  static void Initialise(const Frontend::GameData& game);

  // The couple take marks near a third of the total `reference` calmly.
  static void CreateScoreSequence(unsigned m0, unsigned m1, unsigned m2, unsigned reference);
  // Also loads its bank.
  static void setTotalVO(DanceSound::eDanceSounds s);
  static void Update();

  // To the closing state.
  static void QuitEarly();
  // To the end, at once.
  static void Finish();
  static void UnloadAll();
  // Stops the announcer.
  static void tidyAudio();

  static int GetJudge() { return currentJudge; }
  static int GetState() { return scoreScreenStatus; }
  // Seconds spent in the present closing state.
  static float GetStateTime() { return g_StateTimer; }

  static void RenderPanel(float x, float y, float w, float h);
  static void RenderReactions(float x, float y, float w, float h);
  static void RenderScoresResults(float x, float y, float w, float h);

 private:
  static constexpr int kHighestMark = 10;
  static constexpr int kPathSize = 150;

  using REACTIONSTRUCT = ReactionCollectionStruct;

  // By mark - 1. An empty path is a clip that the script does not name.
  struct SCORINGVIDEOSTRUCT {
    char stillScores[kHighestMark][kPathSize];
    char holdUpScores[kHighestMark][kPathSize];
  };

  struct Reveal {
    int markIndex = 0;
    uint32_t blankCard = 0;
    uint32_t numberedCard = 0;
    dvHandle paddleVideo = kNoVideo;
    ReactionClip* reaction = nullptr;
    dvHandle reactionVideo = kNoVideo;
  };

  static void LoadPaddleClips();
  static void LoadReveal(int judge, unsigned mark);
  static ReactionClip* SelectReaction(REACTIONSTRUCT& set, int markIndex, float reference);

  static void Enter(eState state);
  static void UpdateOpening(float dt);
  static void UpdateNaming(float dt);
  static void UpdatePaddle();
  static void UpdateReaction();
  static void UpdateClosing(float dt);
  static void UpdateSting(float dt);
  static void NameJudge(int judge);
  // The current judge's reaction, or the idle clip before the first judge.
  static dvHandle CoupleVideo();

  static inline bool initialised = false;
  static inline const Frontend::GameData* pFE = nullptr;  // The frontend's records.
  static inline SCORINGVIDEOSTRUCT scoreVideos[kNumberOfJudges] = {};
  static inline ReactionCatalogue reactionSets;

  static Reveal scoreSequence[kNumberOfJudges];
  static inline dvHandle idleVideo = kNoVideo;
  static inline bool phaseOpen = false;

  static inline eState scoreScreenStatus = kEnded;
  static inline int currentJudge = kNoJudge;
  static inline float g_StateTimer = 0;
  static inline float mInitialReactionTimer = 0;
  static inline float mVOTimer = 0;
  static inline float mNextStingTimer = -1.0f;
  static inline bool mVOPlayed = false;  // The next judge has been named.

  static inline FMOD::Channel* mVerraVO = nullptr;
  static inline FMOD::Channel* mPozVO = nullptr;
  static inline FMOD::Channel* mTovikVO = nullptr;
  static inline FMOD::Channel* mTotalVOChannel = nullptr;
  static inline DanceSound::eDanceSounds mTotalVO = DanceSound::kNoSound;
};
