// The judges' comments after a dance: two clips from each judge, each followed by the couple's
// reaction. The draw favours comments that have not been heard lately.
#pragma once

#include "media/judges/judge_scripts.h"
#include "media/judges/reactions.h"

class JudgeComments {
 public:
  static constexpr int kCommentsPerJudge = 2;
  static constexpr int kIntroduction = -1;

  enum eCommentState : int { kCandidate = 0, kChosen = 1, kExcluded = 2 };

  struct Comment {
    char fileName[kClipPathSize] = {};
    eCommentState state = kCandidate;
    unsigned rank = 0;  // The mark that it suits.
    float weight = 1.0f;
    int danceType = 0;
    int groups = 0;  // Topic bits: a judge does not bring up one topic twice.
  };

  struct CommentCollectionStruct {
    int count;
    Comment* comments;

    std::span<Comment> All() const { return std::span(comments, count); }
  };

  // One comment of the sequence. Where the catalogues have nothing that fits, the pointer is null.
  struct Turn {
    Comment* comment = nullptr;
    dvHandle commentVideo = kNoVideo;
    ReactionClip* reaction = nullptr;
    dvHandle reactionVideo = kNoVideo;
  };

  // Keeps the reference, to find each dance's couple and song.
  static void Initialise(const Frontend::GameData& game);

  // For each dance: these two, Update until IsComplete, then UnloadClips.
  static void CreateJudgingSequence(const unsigned* scores);
  static void LoadClips();
  static void UnloadClips();

  static void Update();
  static void Render(float x, float y, float w, float h);

  static bool IsComplete() { return endedComments; }
  // The frames left of the very last reaction; -1 until that is shown.
  static int FramesToEnd();
  static void endCrowdSounds() { playCrowdSounds = false; }

  static inline int currentJudge = 0;  // kNumberOfJudges when all have spoken.
  static inline int currentJudgeComment = kIntroduction;
  static inline CommentCollectionStruct judgeCommentLists[kNumberOfJudges] = {};
  static Turn judgeComments[kNumberOfJudges][kCommentsPerJudge];

 private:
  static constexpr int kMaxCandidates = 50;
  static constexpr float kTimerOff = -1.0f;

  static void LoadJudge(LuaWrapper& lua, const char* table, CommentCollectionStruct& list);
  static void BuildCommentRefs(const CommentCollectionStruct& list, unsigned rank, int danceType);
  // A place in CommentRefs, which must not be empty.
  static int SelectComment();
  static void UpdateCommentRefs(int groups);
  static void UpdateWeights(const CommentCollectionStruct& list);
  static ReactionClip* SelectReaction(ReactionCollectionStruct& set, unsigned rank, bool exact);
  static void NoteUserVolume();

  static Turn& CurrentTurn() { return judgeComments[currentJudge][currentJudgeComment]; }
  static void StartIntroduction();
  static void CutToReaction();
  static bool IsReactionOver();
  static void NextComment();

  static inline const Frontend::GameData* pFE = nullptr;  // The frontend's records.
  static inline ReactionCatalogue reactionList;
  static inline int mCouple = 0;
  static inline int mDance = 0;

  static inline Comment* CommentRefs[kMaxCandidates] = {};
  static inline int noCommentRefs = 0;
  static inline float totalCommentWeight = 0;

  static inline dvHandle idle = kNoVideo;  // Shown under the announcer's introduction.
  static inline dvHandle currentJudgeVid = kNoVideo;
  static inline dvHandle currentReactionVid = kNoVideo;
  static inline bool reacting = false;  // It is the couple's turn, even if they have no clip.
  static inline bool drawReaction = false;
  static inline int BlankIn = 0;
  static inline float mVoiceOverPause = kTimerOff;
  static inline bool endedComments = true;
  static inline bool phaseOpen = false;
  static inline bool playCrowdSounds = true;
  static inline float mFullVolume = 1.0f;
  static inline float mFadedVolume = 1.0f;
};
