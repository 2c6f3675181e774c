// The two feet that dance each step ahead of the player: feeding them notes, and drawing them.
#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "game/training/training_room.h"

namespace {

using GLMRGame::kLeftFoot;
using GLMRGame::kRightFoot;
using GLMRGame::Note;

// A foot hears of a step this many seconds ahead, and counts as dancing it for a moment after.
constexpr float gDetectionArea = 2.0f;
constexpr float kAfterglow = 0.2f;

constexpr float kFootScale = 0.75f;
// For each foot drawn.
constexpr float kSpreadPixels = 20.0f;
constexpr float kAlphaStep = 0.05f;
constexpr float kMaxSpread = 0.5f;

// A level is lit when less than this share of the way from neutral to the target remains.
constexpr float kLevelReach[TrainingLayout::kNumLevels] = {0.5f, 0.2f, 0.15f, 0.1f, 0.05f};

}  // namespace

GLMRGame::PerFoot<FootHandler> TrainingRoom::RestingFeet() {
  const auto& neutral = m_FootTargetPositions[kNeutralPosition];
  return {FootHandler(neutral[kRightFoot]), FootHandler(neutral[kLeftFoot])};
}

void TrainingRoom::UpdateFeet() {
  m_bFootActive = {};
  m_bGestureActive = false;
  for (const Note& note : Chart().NotesInPlay()) {
    if (note.m_fTime > m_fClock + gDetectionArea) break;
    if (note.m_fTime <= m_fClock && m_fClock <= note.EndTime() + kAfterglow) {
      m_bFootActive[GLMRGame::NoteToStep(note.m_uNote).foot] = true;
      if (GLMRGame::IsGesture(note)) m_bGestureActive = true;
    }
    if (!std::exchange(m_bNotePushed[note.m_iIndex], true)) HandToFoot(note);
  }

  for (int foot = 0; foot < kMaxFeet; ++foot) {
    m_Feet[foot].Update(m_fClock);
    m_Feet[foot].GetFootPosition(m_TrainingFootPos[foot].x, m_TrainingFootPos[foot].y);
  }
}

void TrainingRoom::HandToFoot(const Note& note) {
  const Step tmpStep = GLMRGame::NoteToStep(note.m_uNote);
  if (!tmpStep.valid) return;
  if (!QOR_ASSERT(tmpStep.direction >= 0 && tmpStep.direction < kMaxDirections)) return;
  if (!QOR_ASSERT(tmpStep.foot >= 0 && tmpStep.foot < kMaxFeet)) return;
  const Pos target = m_FootTargetPositions[tmpStep.direction][tmpStep.foot];
  m_Feet[tmpStep.foot].PushStep(note.m_iIndex, note.m_fTime, note.m_fDuration, target.x, target.y);
}

TextureHandle TrainingRoom::ChooseFootPicture(int foot) const {
  const Pos neutral = m_FootTargetPositions[kNeutralPosition][foot];
  // The brightest level marks the moment to step.
  const int levels = m_bFootActive[foot] ? kNumLevels : kNumLevels - 1;
  int position = kNeutralPosition;
  int brightest = 0;
  for (int direction = 0; direction < GLMRGame::kNumDirections; ++direction) {
    const Pos target = m_FootTargetPositions[direction][foot];
    const float remaining = FootHandler::Distance(m_TrainingFootPos[foot], target);
    const float wholeWay = FootHandler::Distance(neutral, target);
    for (int level = 0; level < levels && remaining < kLevelReach[level] * wholeWay; ++level) {
      position = direction;
      brightest = std::max(brightest, level);
    }
  }
  return m_TrainingFootTex[foot][position][brightest];
}

void TrainingRoom::Draw() {
  const float leaving = m_bGestureActive ? 1.0f : -1.0f;
  for (int foot = 0; foot < kMaxFeet; ++foot) {
    float& spread = m_fFootSpread[foot];
    spread = std::clamp(spread + leaving * kSpreadPixels * gOnePixelX, 0.0f, kMaxSpread);
    m_fFeetAlpha = std::clamp(m_fFeetAlpha - leaving * kAlphaStep, 0.0f, 1.0f);

    const Pos& at = m_TrainingFootPos[foot];
    const float x = foot == kRightFoot ? at.x + spread : at.x - spread;
    const ScopedColor color(WithAlpha(kOpaqueWhite, m_fFeetAlpha));
    DrawTextureC(ChooseFootPicture(foot), x, at.y, kFootScale);
  }
  if (m_pHelpPrompt) m_pHelpPrompt->Render();
}
