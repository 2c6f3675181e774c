// The rules that turn steps, holds and gestures into points.
#include "game/scoring/score_manager.h"

#include <algorithm>
#include <cmath>

#include "game/display/layout_script.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"

namespace GLMRScoreManager {
namespace {

// Applied to the points of steps in AddHit alone; the rates for holds and gestures below do not
// pass through it there.
constexpr int kPointScale = 12;
constexpr int kLinkFactor = 2;
constexpr int kFlairFactor = 3;
constexpr float kHoldPointsPerSecond = 60.0f;
constexpr float kGesturePointsPerSecond = 300.0f;  // At a full meter.
// Gestures are scored as if the right foot held them.
constexpr unsigned kGestureHitType = kHitRightFoot;

struct Grade {
  int points;
  float credit;  // Towards the accuracy statistic.
  PropType prop;
  // What AddReleaseBonus multiplies the points of a hold by when its release earns this grade.
  float releaseFactor;
};
constexpr Grade kPerfect = {30, 1.0f, kPropPerfect, 3.0f};
constexpr Grade kGood = {20, 0.5f, kPropGood, 2.0f};
constexpr Grade kOk = {10, 0.25f, kPropOk, 1.5f};
// Earns nothing and shows the same prop as kOk, yet AddHit still counts it as a hit that lengthens
// the chain.
constexpr Grade kPoor = {0, 0.0f, kPropOk, 1.0f};

// Takes an offset without sign, in seconds. With the default thresholds 0.03 leaves an accuracy of
// 0.97, which is kGood. The thresholds are tried from the strictest down, so they must stay in
// falling order. The result refers to one of the constants above, and AddHit depends on that when
// it compares addresses.
const Grade& GradeOf(float offset) {
  const float accuracy = 1.0f - offset;
  if (accuracy > gPerfectAcc) return kPerfect;
  if (accuracy > gGoodAcc) return kGood;
  return accuracy > gOkAcc ? kOk : kPoor;
}

struct StepInfo {
  Side side;
  int direction;
};

// Without a direction bit the step counts as up; with several, the last one in kHitDirections
// wins.
StepInfo GetStepInfo(unsigned hitType) {
  StepInfo step{SideOf(hitType), GLMRGame::kUp};
  for (int direction = 0; direction < GLMRGame::kNumDirections; ++direction) {
    if (hitType & kHitDirections[direction]) step.direction = direction;
  }
  return step;
}

}  // namespace

void ScoreManager::PreLoad() {
  GLMRGame::SetupScreenScale();
  GLMRGame::LayoutScript script("OSD/scripts/ScoreData.lua");
  script.ReadGlobal("OkAcc", gOkAcc);
  script.ReadGlobal("GoodAcc", gGoodAcc);
  script.ReadGlobal("PerfectAcc", gPerfectAcc);
  FlashingStars::PreLoad();
  PreLoadTextures();
}

void ScoreManager::Init() {
  // Assigns the Tally base alone, which sets every count back to its default; the display has its
  // own reset. The sound level is static, so starting either player afresh clears it for both.
  static_cast<Tally&>(*this) = {};
  mComboSoundLevel = 0.0f;
  ResetDisplay();
}

void ScoreManager::Update() {
  RollScore(m_iScore);
  RollMultiplier(m_iComboMultiplier);
  UpdateProps(m_iScore);
}

// Points are grade times link factor times flair factor, then kPointScale and the multiplier. A
// perfect flair without a link at multiplier 2 gives 30 * 1 * 3 * 12 * 2 = 2160. A step that is
// both linked and a flair gets both factors, 6 in all.
void ScoreManager::AddHit(unsigned hitType, float delta) {
  const float offset = std::abs(delta);
  const auto [side, direction] = GetStepInfo(hitType);
  // The sign is kept here, so early and late hits cancel out in the mean, while the grade looks at
  // the size alone.
  m_fDeltaSum[direction][side] += delta;
  ++m_nDirHits[direction][side];

  const Grade& grade = GradeOf(offset);
  m_fAccuracyCredit += grade.credit;
  if (&grade == &kPerfect) ++m_nPerfectHits;

  m_iLastPoints[side] = grade.points;
  m_iLinkFactor[side] = m_iFlairFactor[side] = 1;
  if (hitType & kHitLinked) {
    m_iLinkFactor[side] = kLinkFactor;
    ++m_nLinksHit;
    CrowdManager::playFlairCheer(offset);
  }
  if (hitType & kHitFlair) {
    m_iFlairFactor[side] = kFlairFactor;
    ++m_nFlairsHit;
    CrowdManager::playFlairCheer(offset);
    DanceSound::play(DanceSound::UI_Flair);
  }
  ++m_nHits;
  CountJudged(hitType, true);
  const int points = m_iLastPoints[side] * m_iLinkFactor[side] * m_iFlairFactor[side];
  m_iScore += points * kPointScale * m_iComboMultiplier;

  // Must come before IncrementComboHit, so that the average is made of the multipliers that hits
  // were really paid at.
  m_fComboSum += static_cast<float>(m_iComboMultiplier);
  IncrementComboHit();
  AddProp(hitType, grade.prop);
  ResetHeldScoreProp(side);
}

void ScoreManager::AddMiss(unsigned hitType) {
  const auto [side, direction] = GetStepInfo(hitType);
  ++m_nDirMisses[direction][side];
  CountJudged(hitType, false);

  // Remembered because ResetChain puts the multiplier back to 1; the sound is for a player who had
  // a combo to lose.
  const int multiplierBefore = m_iComboMultiplier;
  ResetChain();
  if (m_iComboMultiplier < multiplierBefore) DanceSound::play(DanceSound::UI_ComboDown);
  ResetScoreMultiplyer();
  AddProp(hitType, kPropMiss);
}

void ScoreManager::CountJudged(unsigned hitType, bool hit) {
  ++m_nJudged;
  if (hitType & kHitLinked) ++m_nLinksJudged;
  if (hitType & kHitFlair) ++m_nFlairsJudged;

  // Keeps the sum without adding up the array: the new step goes in and the oldest drops out.
  // After 20 hits a miss makes it 20 + 0 - 1 = 19. The oldest must be read before the shift
  // overwrites it. Unused slots hold 0 and so take nothing away.
  m_iSampleSum += hit - m_Samples.back();
  std::shift_right(m_Samples.begin(), m_Samples.end(), 1);
  m_Samples.front() = hit;
}

// Called repeatedly while a hold lasts, each call adding the time since the one before. A
// startTime of 0 marks a hold not yet begun; its first call sets both times to the clock and so
// adds no points. Half a second of holding comes to 30.
void ScoreManager::AddHold(unsigned hitType, int note, float clock, float duration) {
  const Side side = SideOf(hitType);
  HeldScoreProp& held = m_HeldProps[side];
  if (held.startTime == 0.0f) {
    held.startTime = held.lastTime = clock;
    m_Stars.AddFlashingStar(side, note, duration, false);
  }
  AddHeldScore(hitType, kHoldPointsPerSecond * (clock - held.lastTime), note);
  held.lastTime = clock;
}

void ScoreManager::AddReleaseBonus(unsigned hitType, float offset, int note) {
  AddHeldScore(hitType, 0.0f, note);
  CrowdManager::playFlairCheer(offset);
  DanceSound::play(DanceSound::UI_HoldComplete);
  EndHold(SideOf(hitType), note, GradeOf(offset).releaseFactor, true);
  ++m_nGoodReleases;
}

// The points held so far still go with the star, at factor 1. The combo falls by one level instead
// of breaking, and the bad release is taken off the hits in GetTotalCompletedPer.
void ScoreManager::ReleasePenalty(unsigned hitType, int note) {
  EndHold(SideOf(hitType), note, 1.0f, false);
  DecrementComboMulti();
  ++m_nBadReleases;
}

// The points go with the note's star, and count only when it arrives.
void ScoreManager::EndHold(Side side, int note, float factor, bool success) {
  HeldScoreProp& held = m_HeldProps[side];
  held.multiplier = factor;
  m_Stars.AddHeldBonusToStar(note, held.points, factor);
  m_Stars.ShootFlashingStar(note, success);
}

void ScoreManager::StartGestureHold(int note, float clock, float duration) {
  ResetHeldScoreProp(kLeftSide);
  ResetHeldScoreProp(kRightSide);
  HeldScoreProp& held = m_HeldProps[SideOf(kGestureHitType)];
  held.startTime = held.lastTime = clock;
  m_Stars.AddFlashingStar(SideOf(kGestureHitType), note, duration, true);
  m_fGesturePeak = 0.0f;
  // Every gesture started weighs 1 in the average, however long it is. Two gestures with peaks of
  // 0.6 and 1.0 average 0.8.
  m_fGesturePossible += 1.0f;
}

// Points grow with both time and meter: 0.1 seconds at half a meter give 300 * 0.1 * 0.5 = 15. The
// peak is kept apart from them, for the statistic that EndGestureHold adds to.
void ScoreManager::UpdateGestureHold(float clock, float meter, int note) {
  HeldScoreProp& held = m_HeldProps[SideOf(kGestureHitType)];
  const float dt = clock - held.lastTime;
  held.lastTime = clock;
  m_fGesturePeak = std::max(m_fGesturePeak, meter);
  m_Stars.SetFlashingStarCoEff(note, meter);
  AddHeldScore(kGestureHitType, kGesturePointsPerSecond * dt * meter, note);
}

void ScoreManager::EndGestureHold(int note) {
  m_fGestureEarned += m_fGesturePeak;
  // A gesture too short to be started must not earn its predecessor's peak again.
  m_fGesturePeak = 0.0f;
  // A gesture has no release to grade, so its factor is 1 and it ends as a success whatever the
  // meter reached.
  EndHold(SideOf(kGestureHitType), note, 1.0f, true);
}

}  // namespace GLMRScoreManager
