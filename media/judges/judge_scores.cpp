// The reveal from state to state, and its three pictures.

#include "media/judges/judge_scores.h"

#include <utility>

#include "engine/debug/assert.h"
#include "engine/gfx/qor_gl.h"
#include "engine/time/timer.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/music_manager.h"

namespace {

constexpr int kLastJudge = kNumberOfJudges - 1;

struct NameCall {
  DanceSound::eDanceSounds voice;
  float pauseBeforePaddle;
};
constexpr NameCall kNameCalls[kNumberOfJudges] = {
    {DanceSound::VO_VerraLin, 1.5f}, {DanceSound::VO_Poz, 0.25f}, {DanceSound::VO_Tovik, 0.6f}};

constexpr float kOpeningSeconds = 1.5f;
// The next judge is named while this much of the couple's reaction is left.
constexpr float kNameCallLead = 0.75f;
constexpr float kStingDelay = 0.75f;
constexpr float kLongStingDelay = 2.0f;
constexpr float kClosingSeconds = 0.5f;
constexpr float kClosedSeconds = 0.2f;
constexpr float kMusicFadeSeconds = 1.0f;
constexpr float kLowestMood = 0.05f;

// The second judge keeps the couple waiting, unless the first mark was a middling one.
float StingDelay(int judge, int firstMark) {
  // A first mark of 9 makes judge 1's sting wait 2 seconds; a first mark of 6 leaves it at 0.75,
  // as for the other two judges.
  const bool middling = firstMark == 6 || firstMark == 7;
  return judge == 1 && !middling ? kLongStingDelay : kStingDelay;
}

// At 30 frames a second, frame 85 of 100 leaves 0.5 seconds. The subtraction is unsigned, so the
// current frame must not pass the total. A clip with a frame rate of 0 counts as over.
float SecondsLeft(dvHandle clip) {
  const float rate = DanceVideo::GetFrameRate(clip);
  const unsigned frames = DanceVideo::GetTotalFrame(clip) - DanceVideo::GetCurrentFrame(clip);
  return rate > 0 ? static_cast<float>(frames) / rate : 0;
}

FMOD::Channel* Announce(DanceSound::eDanceSounds voice) {
  if (voice == DanceSound::kNoSound) return nullptr;
  return static_cast<FMOD::Channel*>(DanceSound::play(voice));
}

}  // namespace

void JudgeScores::Update() {
  const float dt = GetPrevFrameTime();
  switch (scoreScreenStatus) {
    case kOpening:
      UpdateOpening(dt);
      break;
    case kNaming:
      UpdateNaming(dt);
      break;
    case kPaddle:
      UpdatePaddle();
      break;
    case kReaction:
      UpdateReaction();
      break;
    case kClosing:
    case kClosed:
      UpdateClosing(dt);
      break;
    case kEnded:
      break;
  }

  // Runs after the switch, so that a clip started in this call is updated at once, under the
  // currentJudge that the switch may have moved on.
  DanceVideo::Update(idleVideo);
  if (currentJudge != kNoJudge) {
    DanceVideo::Update(scoreSequence[currentJudge].paddleVideo);
    DanceVideo::Update(scoreSequence[currentJudge].reactionVideo);
  }
  // The sting is set going with the paddle but keeps its own timer, so it may sound when the
  // reaction has already begun.
  UpdateSting(dt);
}

void JudgeScores::Enter(eState state) {
  scoreScreenStatus = state;
  g_StateTimer = 0;
}

void JudgeScores::UpdateOpening(float dt) {
  DanceVideo::Play(idleVideo, false);
  mInitialReactionTimer += dt;
  if (mInitialReactionTimer <= kOpeningSeconds) return;
  NameJudge(0);
  mVOTimer = kNameCalls[0].pauseBeforePaddle;
  mVOPlayed = false;
  Enter(kNaming);
}

void JudgeScores::UpdateNaming(float dt) {
  mVOTimer -= dt;
  if (mVOTimer >= 0) return;
  const int nextJudge = currentJudge + 1;
  if (!QOR_ASSERT(nextJudge < 3)) return QuitEarly();

  Enter(kPaddle);
  PlayFromStart(scoreSequence[nextJudge].paddleVideo);
  mNextStingTimer = StingDelay(nextJudge, scoreSequence[0].markIndex + 1);
  // CoupleVideo goes by currentJudge, so this must come before the assignment below: it puts away
  // the idle clip or the previous judge's reaction, not the new one.
  PutAway(CoupleVideo());
  currentJudge = nextJudge;
  mVOPlayed = false;
}

void JudgeScores::UpdatePaddle() {
  const Reveal& reveal = scoreSequence[currentJudge];
  if (!DanceVideo::IsOnLastFrame(reveal.paddleVideo)) return;
  Enter(kReaction);
  PlayFromStart(reveal.reactionVideo);
  PutAway(reveal.paddleVideo);

  // Mark 1 gives 0.05, mark 7 gives 0.65 and mark 10 gives 0.95.
  const float mood = kLowestMood + static_cast<float>(reveal.markIndex) / kHighestMark;
  DanceSound::playParameter(DanceSound::Crowd_Score, "ScoreState", mood);
  CrowdManager::setBackgroundState(std::clamp(mood, 0.0f, CrowdManager::kHighestMood));
  if (currentJudge == kLastJudge) mTotalVOChannel = Announce(mTotalVO);
}

void JudgeScores::UpdateReaction() {
  const dvHandle reaction = CoupleVideo();
  const bool lastJudge = currentJudge == kLastJudge;
  // The name overlaps the end of the reaction. The flag mVOPlayed keeps it from starting again in
  // each frame of the last 0.75 seconds; UpdateNaming clears it for the next judge.
  if (!lastJudge && !mVOPlayed && SecondsLeft(reaction) < kNameCallLead) {
    NameJudge(currentJudge + 1);
    mVOPlayed = true;
  }
  if (!DanceVideo::IsOnLastFrame(reaction)) return;

  if (lastJudge) {
    Enter(kClosing);
    MusicManager::fadeIn(kMusicFadeSeconds);
  } else {
    mVOTimer = kNameCalls[currentJudge + 1].pauseBeforePaddle;
    Enter(kNaming);
  }
}

// The couple's picture stays for the first half second. In kClosed the three Render methods draw
// nothing, and after 0.2 seconds more the clips are unloaded.
void JudgeScores::UpdateClosing(float dt) {
  g_StateTimer += dt;
  if (scoreScreenStatus == kClosing) {
    if (g_StateTimer > kClosingSeconds) Enter(kClosed);
  } else if (g_StateTimer > kClosedSeconds) {
    PutAway(CoupleVideo());
    scoreScreenStatus = kEnded;
    UnloadAll();
  }
}

void JudgeScores::UpdateSting(float dt) {
  // Zero or less means that no sting is due, so the step past zero plays it just once.
  if (mNextStingTimer <= 0) return;
  mNextStingTimer -= dt;
  if (mNextStingTimer <= 0) DanceSound::play(DanceSound::UI_ScoreSting);
}

void JudgeScores::NameJudge(int judge) {
  FMOD::Channel** channels[kNumberOfJudges] = {&mVerraVO, &mPozVO, &mTovikVO};
  *channels[judge] = Announce(kNameCalls[judge].voice);
}

dvHandle JudgeScores::CoupleVideo() {
  return currentJudge == kNoJudge ? idleVideo : scoreSequence[currentJudge].reactionVideo;
}

// The clips stay loaded here, so Update must go on being called until UpdateClosing unloads them.
void JudgeScores::QuitEarly() {
  Enter(kClosing);
  MusicManager::fadeIn(kMusicFadeSeconds);
  tidyAudio();
}

// May be called again: UnloadAll acts only on an open phase, and tidyAudio leaves null channels
// behind.
void JudgeScores::Finish() {
  Enter(kEnded);
  UnloadAll();
  tidyAudio();
}

void JudgeScores::tidyAudio() {
  for (FMOD::Channel** channel : {&mVerraVO, &mPozVO, &mTovikVO, &mTotalVOChannel}) {
    if (*channel) DanceSound::stopStream(std::exchange(*channel, nullptr));
  }
}

void JudgeScores::RenderPanel(float x, float y, float w, float h) {
  const bool afterPaddle = scoreScreenStatus == kReaction || scoreScreenStatus == kNaming;
  if (!afterPaddle && scoreScreenStatus != kOpening && scoreScreenStatus != kClosing) return;
  // In judge 1's reaction this is 2, so cards 0 and 1 show their numbers. While judge 0 is being
  // named it is 0, and in the opening it is -1, so all three cards are blank.
  const int revealed = afterPaddle ? currentJudge + 1 : currentJudge;
  const float cardWidth = w / kNumberOfJudges;
  for (int judge = 0; judge < kNumberOfJudges; ++judge) {
    const Reveal& reveal = scoreSequence[judge];
    qorGlSetTexture(revealed > judge ? reveal.numberedCard : reveal.blankCard);
    qorGlDrawSpriteTL(x + cardWidth * static_cast<float>(judge), y, 0, cardWidth, h);
  }
}

void JudgeScores::RenderReactions(float x, float y, float w, float h) {
  // The paddle state is left out because currentJudge has already moved on, and CoupleVideo would
  // give a reaction that has not started.
  const bool shown = scoreScreenStatus == kOpening || scoreScreenStatus == kReaction ||
                     scoreScreenStatus == kNaming || scoreScreenStatus == kClosing;
  if (shown) DanceVideo::Render(CoupleVideo(), x, y, 0, w, h);
}

void JudgeScores::RenderScoresResults(float x, float y, float w, float h) {
  const bool shown = scoreScreenStatus == kPaddle || scoreScreenStatus == kClosing;
  // QuitEarly can close the reveal before the first judge, when currentJudge is -1 and cannot
  // serve as an index.
  if (shown && currentJudge != kNoJudge) {
    DanceVideo::Render(scoreSequence[currentJudge].paddleVideo, x, y, 0, w, h);
  }
}
