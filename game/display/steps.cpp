// The notes on their lanes: where each stands, and its arrows and hold strip.
#include <algorithm>

#include "game/dance/dance_manager.h"
#include "game/dance/tuning.h"
#include "game/display/flair_trails.h"
#include "game/display/layout_script.h"
#include "game/display/sprites.h"

namespace GLMRGame {
namespace {

// A frame, once a step has been judged.
constexpr float kHitGrowth = 0.1f;
constexpr float kFade = 0.1f;
constexpr float kMaxHitScale = 2.0f;

// How far beyond the screen's edges a note may stand.
constexpr float kMinPosition = -0.25f;
constexpr float kMaxPosition = 1.25f;

constexpr qorMath::vector3 kFullSize(1.0f, 1.0f, 1.0f);
constexpr uint32_t kMissedStripColor = 0xFF0000FF;

StepStates StateOf(const Note& note) {
  if (note.m_bReleased) return kStepMissed;
  if (!note.m_bJudged) return kStepNormal;
  return note.m_fHitDelta == Note::kNotYet ? kStepMissed : kStepHit;
}

}  // namespace

void DanceManager::PlaceOnLane(const Note& note, Players player) const {
  GLMRDance& chart = *m_Dance[player];
  const int i = note.m_iIndex;
  GetSizePosOnSpline(chart.m_HeadPos[i], chart.m_HeadSize[i], note,
                     (note.m_fTime - m_fClock) * gSplineWeight, player);
  if (note.IsHeld()) {
    GetSizePosOnSpline(chart.m_TailPos[i], chart.m_TailSize[i], note,
                       (note.EndTime() - m_fClock) * gSplineWeight, player);
  }
  gStepUpdated = true;
}

// Moves one end of a note on by a frame. It is due when t reaches 0.
void DanceManager::GetSizePosOnSpline(qorMath::vector3& pos, qorMath::vector3& size,
                                      const Note& note, float t, Players player) {
  const StepStates state =
      m_Dance[player]->m_bReleaseBad[note.m_iIndex] ? kStepMissed : StateOf(note);
  const Foot foot = NoteToStep(note.m_uNote).foot;  // Gestures take the right lane.
  const float faded = std::max(size.y - kFade, 0.0f);

  if (state == kStepMissed) {
    pos.y += Downwards(player) * gDropOffSpeed / gScreenScaleY;
    size = {1.0f, faded, 1.0f};
  } else if (t >= 0.0f) {
    pos = m_bzPlayerTrackCurve[player][foot].GetPosition(t);
    size = kFullSize;
  } else if (state == kStepHit) {
    size = {std::min(size.x + kHitGrowth, kMaxHitScale), faded, size.z};
  } else {
    pos = m_bzPlayerExitCurve[player][foot].GetPosition(std::max(t + 1.0f, 0.0f));
    size = kFullSize;
  }
  pos.x = myClamp(pos.x, kMaxPosition, kMinPosition);
  pos.y = myClamp(pos.y, kMaxPosition, kMinPosition);
}

void DanceManager::DrawNotes(Players player) {
  for (const Note& note : m_Dance[player]->NotesInPlay()) {
    if (note.m_fTime > m_fClock + gLookAhead) break;
    if (note.EndTime() < m_fClock - gLookBehind) continue;

    if (IsStep(note)) {
      DrawStep(note, player);
    } else if (IsGesture(note)) {
      m_StepTailTexture = m_HoldDownTrackTexture[kLeft][false];
      DrawStepLength(note, kRightFoot, kStepNormal, player);
      DrawGesture(note, player, static_cast<eGesture>(NoteToWave(note.m_uNote).gesture));
    }
  }
}

void DanceManager::DrawStep(const Note& note, Players player) {
  const GLMRDance& chart = *m_Dance[player];
  const int i = note.m_iIndex;
  const StepStates state = SetStepTexture(note);
  DrawStepLength(note, NoteToStep(note.m_uNote).foot, state, player);
  DrawStepRelease(note, player);
  DrawStepHit(note, player);

  // A judged step's trail would be started here only to be stopped by the next update.
  if (IsFlair(note) && !chart.m_bHit[i] && !chart.m_bMissed[i]) {
    m_pFlairManager->AddEmitterToStep(i, player, note.IsHeld());
  }
}

StepStates DanceManager::SetStepTexture(const Note& note) {
  const Step step = NoteToStep(note.m_uNote);
  StepStates state = StateOf(note);
  if (state == kStepNormal && IsFlair(note)) state = kStepFlair;

  m_StepTexture = m_FootTextures[state][step.foot][step.direction];
  m_StepGlowTexture = m_FlairGlowTexture[step.foot];
  m_StepTailTexture = m_HoldDownTrackTexture[step.direction][IsFlair(note)];
  return state;
}

// The strip's texture has the shape of the whole lane, and is pinned to the lane's edge of the
// screen. Only the stretch between the head and the tail is shown.
void DanceManager::DrawStepLength(const Note& note, Foot foot, StepStates state,
                                  Players player) const {
  const ScreenSize strip = TextureScreenSize(m_StepTailTexture);
  if (!note.IsHeld() || strip.w == 0.0f) return;

  const GLMRDance& chart = *m_Dance[player];
  const qorMath::vector3& head = chart.m_HeadPos[note.m_iIndex];
  float left = std::clamp(head.x, 0.0f, 1.0f);
  float right = std::clamp(chart.m_TailPos[note.m_iIndex].x, 0.0f, 1.0f);
  if (foot == kLeftFoot) std::swap(left, right);
  const auto u = [&](float x) {
    return std::clamp((foot == kLeftFoot ? x : 1.0f - x) / strip.w, 0.0f, 1.0f);
  };

  // Head and tail seldom stop on the same spot, so what is left between them fades with the tail.
  const ScopedColor color(WithAlpha(kOpaqueWhite, chart.m_TailSize[note.m_iIndex].y));
  float y = gTrackMaskPos[player][foot].y;
  if (state == kStepMissed) {
    qorGlColor(WithAlpha(kMissedStripColor, chart.m_HeadSize[note.m_iIndex].y));
    y = head.y + (player == kPlayerOne ? gTrackDropOffOffsetP1 : gTrackDropOffOffsetP2);
  }
  const float top = player == kPlayerOne ? 0.0f : 1.0f;
  qorGlSetTexture(m_StepTailTexture);
  qorGlDrawSpriteTLUV(left, y + SlideOffset(player), 0.0f, right - left, strip.h, u(left), top,
                      u(right), 1.0f - top);
}

void DanceManager::DrawStepHit(const Note& note, Players player) const {
  const GLMRDance& chart = *m_Dance[player];
  DrawArrow(chart.m_HeadPos[note.m_iIndex], chart.m_HeadSize[note.m_iIndex], IsFlair(note), player);
}

void DanceManager::DrawStepRelease(const Note& note, Players player) const {
  if (!note.IsHeld()) return;
  const GLMRDance& chart = *m_Dance[player];
  DrawArrow(chart.m_TailPos[note.m_iIndex], chart.m_TailSize[note.m_iIndex], IsFlair(note), player);
}

void DanceManager::DrawArrow(qorMath::vector3 pos, const qorMath::vector3& size, bool flair,
                             Players player) const {
  const float scale = size.x;
  const float opacity = size.y;
  const float growth = kNotePulseGrowth * m_fHudPulse;
  pos.y += SlideOffset(player);

  const ScopedColor color(WithAlpha(kOpaqueWhite, opacity));
  DrawCentred(m_StepTexture, pos, scale, growth);
  if (!flair || opacity == 0.0f) return;

  const ScopedBlendMode blend(Blend::kAdditive);
  qorGlColor(WithAlpha(kOpaqueWhite, m_fHudPulse));
  DrawCentred(m_StepGlowTexture, pos, scale, growth);
}

}  // namespace GLMRGame
