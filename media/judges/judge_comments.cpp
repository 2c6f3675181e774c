// Playing the comments: the announcer's introduction, then judge and couple in turn.

#include "media/judges/judge_comments.h"

#include <algorithm>
#include <utility>

#include "engine/time/timer.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"

namespace {

// An announcer's line, and how long the first comment is held back for it.
struct Introduction {
  DanceSound::eDanceSounds voice;
  float seconds;
};
// For an even random number and for an odd one.
constexpr Introduction kIntroductions[] = {{DanceSound::VO_ComIntro2, 3.5f},
                                           {DanceSound::VO_ComIntro1, 2.5f}};

constexpr unsigned kNeutralRank = 5;
// The couple are shown while the judge's last words are still heard.
constexpr unsigned kCutFramesBeforeEnd = 30;
constexpr unsigned kReactionEndFrames = 5;
constexpr float kSwellSeconds = 0.25f;
constexpr float kDuckSeconds = 0.5f;
// Rank 1 gives a mood of 0, and rank 4 gives 3 * 0.111111, about 0.33, unless the highest mood is
// lower.
constexpr float kMoodPerRank = 0.111111f;

unsigned FramesLeft(dvHandle clip) {
  return DanceVideo::GetTotalFrame(clip) - DanceVideo::GetCurrentFrame(clip);
}

}  // namespace

// Every turn's clips are loaded before the introduction starts, so a cut between judge and couple
// only has to play one. A turn without a comment or a reaction keeps the handle it had.
void JudgeComments::LoadClips() {
  for (auto& turns : judgeComments) {
    for (Turn& turn : turns) {
      if (turn.comment) turn.commentVideo = DanceVideo::Load(turn.comment->fileName, false);
      if (turn.reaction) turn.reactionVideo = turn.reaction->Load();
      DanceVideo::MuteSound(turn.commentVideo, true);
      DanceVideo::MuteSound(turn.reactionVideo, true);
    }
  }
  currentJudgeVid = kNoVideo;
  currentJudgeComment = kIntroduction;
  playCrowdSounds = true;
  StartIntroduction();
}

void JudgeComments::StartIntroduction() {
  const ReactionClip* clip = SelectReaction(reactionList.At(mCouple, mDance), kNeutralRank, true);
  idle = clip ? DanceVideo::Load(clip->fileName, false) : kNoVideo;
  DanceVideo::ClaimTextureSlot(idle);
  DanceVideo::Play(idle, false);
  currentReactionVid = idle;
  // There is no judge's clip yet. Counting the idle clip as a reaction keeps Update from trying to
  // cut away from one, and puts the couple in the picture.
  reacting = drawReaction = true;

  DanceSound::clearOvarBuffer();
  const Introduction& introduction = kIntroductions[OSRand() % 2];
  DanceSound::loadOvarSound(introduction.voice);
  DanceSound::play(introduction.voice);
  DanceSound::setOvarSoundVolume(mFullVolume);
  mVoiceOverPause = introduction.seconds;
}

void JudgeComments::UnloadClips() {
  endedComments = true;
  // Only the first call after a phase was opened releases anything. Later ones just mark the
  // comments as ended.
  if (!std::exchange(phaseOpen, false)) return;
  // The current clips are the turns' own handles, or the idle one, so they are put away before
  // those are unloaded below.
  PutAway(std::exchange(currentJudgeVid, kNoVideo));
  PutAway(std::exchange(currentReactionVid, kNoVideo));
  for (auto& turns : judgeComments) {
    for (Turn& turn : turns) {
      DanceVideo::UnLoad(turn.commentVideo);
      if (turn.reaction) turn.reaction->UnLoad();
      turn = {};
    }
  }
  DanceVideo::UnLoad(std::exchange(idle, kNoVideo));
  DanceVideo::Reset();
  reacting = false;
  // A fade that is under way would go on changing the volume on the next screen.
  DanceSound::fadeGlobalVolume(DanceSound::getUserVolume(), 0);
}

void JudgeComments::Update() {
  bool introductionOver = false;
  if (mVoiceOverPause > 0) {
    mVoiceOverPause -= GetPrevFrameTime();
    // True only in the frame in which the pause runs out, so the introduction moves on once.
    introductionOver = mVoiceOverPause <= 0;
  }
  if (endedComments) return;
  if (BlankIn > 0) --BlankIn;

  // A clip of 200 frames is cut at frame 170. The test is not for equality, because a slow frame
  // may step past the exact one.
  if (!reacting && BlankIn == 0 && FramesLeft(currentJudgeVid) <= kCutFramesBeforeEnd) {
    CutToReaction();
  }
  // The judge's clip runs on beneath the reaction up to its last frame, and is then put away. The
  // next comment still waits for the reaction to finish, unless the announcer has just done so.
  if (introductionOver || (reacting && DanceVideo::IsOnLastFrame(currentJudgeVid))) {
    PutAway(std::exchange(currentJudgeVid, kNoVideo));
    if (introductionOver || IsReactionOver()) NextComment();
  }

  DanceVideo::Update(currentJudgeVid);
  if (drawReaction) DanceVideo::Update(currentReactionVid);
}

void JudgeComments::CutToReaction() {
  const Turn& turn = CurrentTurn();
  BlankIn = 1;
  reacting = true;
  currentReactionVid = turn.reactionVideo;
  PlayFromStart(currentReactionVid);
  DanceSound::fadeGlobalVolume(mFullVolume, kSwellSeconds);

  // The rank becomes a float before 1 is taken off, so a rank of 0 would give -1, which the clamp
  // raises to 0, and could not wrap round.
  const float steps = static_cast<float>(turn.comment->rank) - 1;
  const float mood = std::clamp(kMoodPerRank * steps, 0.0f, CrowdManager::kHighestMood);
  if (playCrowdSounds) DanceSound::playParameter(DanceSound::Crowd_Critique, "CritiqueState", mood);
  CrowdManager::setBackgroundState(mood);

  // Without a reaction the judge stays in the picture.
  drawReaction = DanceVideo::GetTotalFrame(currentReactionVid) > 1;
  if (drawReaction) DanceVideo::BlankVideo(currentJudgeVid, false);
}

bool JudgeComments::IsReactionOver() {
  // An introduction that has no clip under it lasts as long as the announcer speaks.
  if (currentJudgeComment == kIntroduction && currentReactionVid == kNoVideo) return false;
  return FramesLeft(currentReactionVid) <= kReactionEndFrames;
}

void JudgeComments::NextComment() {
  // Goes through a judge's comments and then on to the next judge, passing over turns without a
  // comment. The order of the loop's condition matters: after the last judge currentJudge is out
  // of range, and CurrentTurn must not be called.
  do {
    if (++currentJudgeComment == kCommentsPerJudge) {
      currentJudgeComment = 0;
      endedComments = ++currentJudge == kNumberOfJudges;
    }
  } while (!endedComments && !CurrentTurn().comment);

  if (!endedComments) {
    currentJudgeVid = CurrentTurn().commentVideo;
    PlayFromStart(currentJudgeVid);
    drawReaction = false;
    DanceSound::fadeGlobalVolume(mFadedVolume, kDuckSeconds);
  }
  // This is done when the comments have ended too, so the last reaction does not stay current.
  PutAway(std::exchange(currentReactionVid, kNoVideo));
  reacting = false;
  // Drops whatever is left of the introduction's pause, which would otherwise run out later and
  // skip a comment.
  mVoiceOverPause = kTimerOff;
}

void JudgeComments::Render(float x, float y, float w, float h) {
  DanceVideo::Render(drawReaction ? currentReactionVid : currentJudgeVid, x, y, 0, w, h);
}

// Gives a count only during the reaction to the last judge's last comment, and -1 at any other
// time. That includes the time after the end, when currentJudge has moved past the last judge.
int JudgeComments::FramesToEnd() {
  const bool lastComment =
      currentJudge == kNumberOfJudges - 1 && currentJudgeComment == kCommentsPerJudge - 1;
  return lastComment && reacting && drawReaction ? static_cast<int>(FramesLeft(currentReactionVid))
                                                 : -1;
}
