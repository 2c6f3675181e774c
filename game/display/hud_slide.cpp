// The display slides in as a dance begins, and out after its last note.
#include <algorithm>
#include <limits>

#include "engine/time/timer.h"
#include "frontend/data/pause_lock.h"
#include "game/dance/dance_manager.h"

namespace GLMRGame {
namespace {

constexpr float kHudIn = 0.0f;
constexpr float kHudOut = 1.0f;
constexpr float gHudTransitionSpeed = 1.0f;  // Screens a second.

constexpr float kInBeforeFirstNote = 2.0f;
constexpr float kOutAfterLastNote = 1.5f;

}  // namespace

// Clearing the flag lets BringHudIn run once more in the new dance.
void DanceManager::ResetHud() {
  m_bHudIn = false;
  m_fTrackYOffset = kHudOut;
  m_fDesiredYOffset = kHudIn;

  float firstNote = std::numeric_limits<float>::lowest();
  float lastEnd = firstNote;
  for (Players player : ActivePlayers()) {
    const GLMRDance& chart = *m_Dance[player];
    firstNote = std::max(firstNote, chart.m_Notes[chart.m_iFirstNote].m_fTime);
    lastEnd = std::max(lastEnd, chart.m_Notes[chart.m_iLastEndingNote].EndTime());
  }
  m_fPutInHudTime = firstNote - kInBeforeFirstNote;
  m_fTakeHudOutTime = lastEnd + kOutAfterLastNote;
}

// The transition runs first, so a target set below takes effect in the next update. The flag lets
// BringHudIn run once; called again after the last note, it would undo TakeHudOut.
void DanceManager::UpdateHud() const {
  UpdateHudTransition();
  if (m_fClock > m_fTakeHudOutTime) TakeHudOut();
  if (!m_bHudIn && m_fClock > m_fPutInHudTime) {
    BringHudIn();
    m_bHudIn = true;
  }
}

void DanceManager::UpdateHudTransition() {
  // The lock reads the offset before this frame's step, so it is lifted one update after the
  // display has arrived.
  Frontend::PauseLock::ms_locked = m_fTrackYOffset > kHudIn;
  const float step = gHudTransitionSpeed * GetPrevFrameTime();
  // The target is clamped to one step either side of the offset, so the slide does not overshoot:
  // from 1.0 with a step of 0.02, the next offset is 0.98.
  m_fTrackYOffset = std::clamp(m_fDesiredYOffset, m_fTrackYOffset - step, m_fTrackYOffset + step);
}

void DanceManager::BringHudIn() { m_fDesiredYOffset = kHudIn; }

void DanceManager::TakeHudOut() { m_fDesiredYOffset = kHudOut; }

}  // namespace GLMRGame
