// What becomes of each note: hit or missed, a hold let go well or badly, a gesture kept up.
#include <algorithm>
#include <cmath>

#include "engine/input/auto_test.h"
#include "engine/time/timer.h"
#include "game/dance/dance_manager.h"
#include "game/dance/tuning.h"
#include "game/display/special_effects.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"

namespace GLMRGame {
namespace {

using namespace GLMRScoreManager;

// A gesture still counts this long after it was last seen, which bridges the turn of a swing.
constexpr float kGestureGraceSeconds = 0.15f;
// An empty meter fills in two seconds of gesturing, while a full one takes ten seconds to drain.
constexpr float kMeterRisePerSecond = 0.5f;
constexpr float kMeterFallPerSecond = 0.1f;
constexpr float kGestureBegun = 1.0f;  // Kept in the note's hit delta.

// The longer the hold, the more the crowd makes of it.
struct HoldCheer {
  float secondsAbove;
  float level;
};
// The first match wins, so the longest hold must stay first. A hold of 3.5 seconds gives 0.8, one
// of 2 gives 0.45, and one of exactly 1 falls through to the short cheer.
constexpr HoldCheer kLongHoldCheers[] = {{3.0f, 0.8f}, {1.0f, 0.45f}};
constexpr float kShortHoldCheer = 0.2f;

bool IsPlayingItself() { return gbWinEverything || AutoTest::g_autoTesting; }

// The foot's number becomes a bit: right is 1 and left is 2, which are the values of FootMask.
bool IsOfFeet(const Note& step, unsigned footMask) {
  return footMask & (1u << NoteToStep(step.m_uNote).foot);
}

float HoldCheerLevel(float duration) {
  for (const HoldCheer& cheer : kLongHoldCheers) {
    if (duration > cheer.secondsAbove) return cheer.level;
  }
  return kShortHoldCheer;
}

// The end of the note is tested against the past, not its start, so a long hold stays in view
// until its tail has gone by.
bool IsInView(const Note& note, float clock) {
  return note.m_fTime <= clock + gLookAhead && note.EndTime() > clock - gLookBehind;
}

// Serves both a missed step and a hold let go badly. m_bReleased makes UpdateStep leave the note
// alone from then on.
void MarkLost(GLMRDance& chart, int index, float time) {
  chart.m_Notes[index].m_bReleased = true;
  chart.m_Notes[index].m_fReleaseTime = time;
  chart.m_bReleaseBad[index] = true;
  chart.m_bReleaseGood[index] = false;
}

}  // namespace

void DanceManager::ClearHoldData() {
  for (auto& slots : m_HeldNotes) slots.fill({.m_iIndex = kNotHeld});
}

// Builds a set of bits from direction, foot, flair and link. Of a linked pair, the first step hit
// does not count as linked and the second does.
unsigned DanceManager::GetHitType(Players player, const Note& note) const {
  const Step step = NoteToStep(note.m_uNote);
  unsigned type = kHitDirections[step.direction];
  type |= step.foot == kRightFoot ? kHitRightFoot : kHitLeftFoot;
  if (IsFlair(note)) type |= kHitFlair;

  const Note* partner = m_Dance[player]->PartnerOf(note);
  // A miss sets m_bJudged but leaves m_fHitDelta alone, so the delta is what tells a hit partner
  // from a missed one.
  if (partner && partner->m_bJudged && partner->m_fHitDelta != Note::kNotYet) type |= kHitLinked;
  return type;
}

// One press hits every step in the window that it fits.
void DanceManager::PlayerHitStep(float time, Direction dir, Players player, unsigned footMask) {
  // The window is centred on the clock. With gHitArea at 0.2 and the clock at 10, notes from 9.9
  // to 10.1 can be hit.
  const float reach = 0.5f * gHitArea;
  bool anyInWindow = false;
  for (Note& note : m_Dance[player]->NotesInPlay()) {
    // Stopping here relies on the notes being in order of time.
    if (note.m_fTime > m_fClock + reach) break;
    if (note.m_fTime < m_fClock - reach) continue;
    // Set before the step is compared, so a press in the wrong direction, or on a step already
    // judged, is no fumble as long as some note is in the window.
    anyInWindow = true;

    const Step step = NoteToStep(note.m_uNote);
    // For a gesture's note NoteToStep returns the default right foot and kLeft, so without the
    // test of valid a press to the left would hit it.
    if (!note.m_bJudged && step.valid && step.direction == dir && IsOfFeet(note, footMask)) {
      HitStep(note, time, player, footMask);
    }
  }
  if (!anyInWindow) m_ScoreManager[player].AddFumble();
}

void DanceManager::HitStep(Note& note, float time, Players player, unsigned footMask) {
  GLMRDance& chart = *m_Dance[player];
  ScoreManager& scores = m_ScoreManager[player];
  note.m_bJudged = true;
  // Positive means early: a step at 10.0 hit at 9.9 gives 0.1.
  note.m_fHitDelta = note.m_fTime - time;
  chart.m_bHit[note.m_iIndex] = true;

  if (note.IsHeld()) {
    const Direction dir = NoteToStep(note.m_uNote).direction;
    // Each direction has a single slot, so an older hold by the same foot is settled before the
    // new one overwrites it.
    PlayerReleaseStep(time, dir, player, footMask);
    m_HeldNotes[player][dir] = note;
  }

  const unsigned hitType = GetHitType(player, note);
  scores.AddHit(hitType, note.m_fHitDelta);

  // A linked pair shares one effect.
  const Note* partner = chart.PartnerOf(note);
  if (!partner || !chart.m_bHit[partner->m_iIndex]) {
    m_SEMan->AddEffect(SideOf(hitType), player, scores.m_iComboMultiplier);
    if (IsFlair(note)) m_SEMan->AddEffect(SideOf(hitType), player, kFlairEffect);
  }
  if (note.IsHeld()) {
    DanceSound::playParameter(DanceSound::Crowd_Hold, "Hold_Increase",
                              HoldCheerLevel(note.m_fDuration));
  }
}

void DanceManager::PlayerReleaseStep(float time, Direction dir, Players player, unsigned footMask) {
  Note& held = m_HeldNotes[player][dir];
  const int index = held.m_iIndex;
  if (index == kNotHeld || !IsOfFeet(held, footMask)) return;

  GLMRDance& chart = *m_Dance[player];
  ScoreManager& scores = m_ScoreManager[player];
  const unsigned hitType = GetHitType(player, held);
  const float reach = 0.5f * gReleaseArea;
  const float offset = std::abs(held.EndTime() - time);
  const bool early = time < held.EndTime();

  if (offset < reach) {
    scores.AddReleaseBonus(hitType, offset, index);
    chart.m_bReleaseGood[index] = true;
    chart.m_bReleaseBad[index] = false;
  } else if (early || time > held.EndTime() + reach) {
    if (early) scores.AddFumble();
    scores.ReleasePenalty(hitType, index);
    // The held note is a copy, so the outcome is written to the chart through its index.
    MarkLost(chart, index, time);
  } else {
    return;  // Just on the window's late edge: the step stays held until it is forced off.
  }
  held.m_iIndex = kNotHeld;
}

void DanceManager::UpdateDanceSteps() {
  for (Players player : ActivePlayers()) {
    for (Note& note : m_Dance[player]->NotesInPlay()) {
      if (note.m_fTime > m_fClock + gLookAhead) break;
      if (!IsInView(note, m_fClock) || !IsStepOrGesture(note)) continue;

      PlaceOnLane(note, player);
      if (IsStep(note)) {
        UpdateStep(note, player);
      } else {
        UpdateGesture(note, player);
      }
    }
    UpdateEndMarkers(*m_Dance[player]);
  }
}

// A pass of its own, because the marker's natural place is after the last note in play.
void DanceManager::UpdateEndMarkers(GLMRDance& chart) const {
  for (Note& note : chart.AllNotes()) {
    // The scan starts from the first note each time; m_bJudged is what keeps the end sound from
    // playing twice.
    if (note.m_fTime >= m_fClock) break;
    if (!IsEndMarker(note) || note.m_bJudged || !IsInView(note, m_fClock)) continue;
    CrowdManager::playEndSound();
    note.m_bJudged = true;
  }
}

void DanceManager::UpdateStep(Note& note, Players player) {
  GLMRDance& chart = *m_Dance[player];
  const int index = note.m_iIndex;
  const Direction dir = NoteToStep(note.m_uNote).direction;

  if (!note.m_bJudged) {
    if (IsPlayingItself() && note.m_fTime < m_fClock) {
      // The step's own time is passed, not the clock, so its hit delta comes out as zero.
      PlayerHitStep(note.m_fTime, dir, player, kBothFeetMask);
    }
    // Tested again because the call above may just have judged the step. The limit is the early
    // edge of PlayerHitStep's window, so a step is missed only when it can no longer be hit.
    if (!note.m_bJudged && note.m_fTime < m_fClock - 0.5f * gHitArea) {
      m_ScoreManager[player].AddMiss(GetHitType(player, note));
      note.m_bJudged = chart.m_bMissed[index] = true;
      MarkLost(chart, index, m_fClock);
    }
    return;
  }
  if (!note.IsHeld() || note.m_bReleased) return;

  const float end = note.EndTime();
  const bool stillHeld = !chart.m_bReleaseGood[index] && !chart.m_bReleaseBad[index];
  if (m_fClock < end) {
    m_ScoreManager[player].AddHold(GetHitType(player, note), index, m_fClock, note.m_fDuration);
  } else if (stillHeld && IsPlayingItself() && end < m_fClock) {
    PlayerReleaseStep(end, dir, player, kBothFeetMask);
  } else if (stillHeld && end + gReleaseArea < m_fClock) {
    PlayerReleaseStep(m_fClock, dir, player, kBothFeetMask);
  }
}

// A gesture begins on the first update after its start, while its hit delta is still negative, and
// fills or drains the meter until its end. There m_bJudged makes sure that the hold is closed
// once.
void DanceManager::UpdateGesture(Note& note, Players player) {
  if (m_fClock <= note.m_fTime) return;
  ScoreManager& scores = m_ScoreManager[player];
  float& meter = m_fGestureMeter[player];
  float& grace = m_fGestureGrace[player];

  if (m_fClock > note.EndTime()) {
    if (note.m_bJudged) return;
    scores.EndGestureHold(note.m_iIndex);
    note.m_bJudged = true;
    meter = grace = 0.0f;
    m_bGestureActive[player] = false;
    return;
  }

  if (note.m_fHitDelta < 0.0f) {
    note.m_fHitDelta = kGestureBegun;
    meter = grace = 0.0f;
    scores.StartGestureHold(note.m_iIndex, m_fClock, note.m_fDuration);
    m_SEMan->AddEffect(kLeftSide, player, kPlainHitEffect);
    m_bGestureActive[player] = true;
  }

  const float dt = GetPrevFrameTime();
  const auto gesture = static_cast<eGesture>(NoteToWave(note.m_uNote).gesture);
  // Time is taken off before the refill, so a frame in which the gesture is seen leaves the full
  // grace.
  if (grace > 0.0f) grace -= dt;
  if (m_Recogniser[player].IsGestureHappening(gesture) || IsPlayingItself()) {
    grace = kGestureGraceSeconds;
  }
  const float rate = grace > 0.0f ? kMeterRisePerSecond : -kMeterFallPerSecond;
  // At 0.02 seconds a frame, a frame within the grace adds 0.01 and one outside it takes off
  // 0.002.
  meter = std::clamp(meter + rate * dt, 0.0f, 1.0f);
  scores.UpdateGestureHold(m_fClock, meter, note.m_iIndex);
}

}  // namespace GLMRGame
