/*
 * Holds the current screen and wipes from one to the next. A change runs the old screen's OnExit
 * and the new one's OnEnter at once, masks the controllers and starts a timer. Update counts the
 * timer down, then sends OnEndTransition and lifts the mask. Until then both screens are drawn,
 * split at a seam that follows the timer.
 */
#include "frontend/screens/framework/screen_slot.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/input/pad_manager.h"
#include "engine/time/timer.h"
#include "frontend/menu/swipe_effect.h"
#include "frontend/screens/framework/screen.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

// Draws the screen clipped to the strip, one screen wide, that starts at `left`.
void RenderInStrip(Screen& screen, float left) {
  qorGlSetScissorRegion(left, left + 1.0f, 0.0f, 1.0f);
  screen.Render();
  qorGlSetScissorRegion(0.0f, 1.0f, 0.0f, 1.0f);
}

}  // namespace

bool mTransitionSoundEnabled = false;

void MaskControllers() { qorIO::PadManager::MaskAllPads(~int{qorIO::Pad::kButtonHome}); }

void UnmaskControllers() { qorIO::PadManager::MaskAllPads(0); }

void ScreenSlot::SwapTo(Screen* screen, bool forward, bool playSound) {
  if (screen && !m_transitioning) BeginChange(screen->ScreenToRun(), forward, playSound);
}

void ScreenSlot::SnapTo(Screen* screen) {
  if (!screen) return;
  SwapTo(screen);
  EndChange();
  if (m_active) m_active->OnEndTransition();
}

// Goes to BeginChange directly, because SwapTo refuses null and drops requests during a change.
void ScreenSlot::Clear() {
  if (!m_active) return;
  BeginChange(nullptr, kForward, /*playSound=*/true);
  EndChange();
}

void ScreenSlot::BeginChange(Screen* screen, bool forward, bool playSound) {
  if (m_active) m_active->OnExit();
  if (screen) screen->OnEnter();

  m_forward = forward;
  // Drawn until the wipe ends, so a screen must still be able to render after its OnExit.
  m_prev = m_active;
  m_active = screen;
  m_transitioning = true;
  MaskControllers();
  if (playSound && mTransitionSoundEnabled) DanceSound::play(DanceSound::FE_Transition);

  // An empty slot has nothing to wipe away, so its change ends at the next update.
  m_timer = m_prev ? DURATION_SECS : 0.0f;
  if (!m_prev && m_active) m_active->OnEndTransition();
}

void ScreenSlot::EndChange() {
  m_prev = nullptr;
  m_timer = 0.0f;
  m_transitioning = false;
  UnmaskControllers();
}

void ScreenSlot::Update() {
  if (m_active) m_active->Update(this);
  UpdateF();
  if (m_swipe) UpdateSwipe();
}

void ScreenSlot::UpdateF() {
  if (!m_transitioning) return;
  m_timer -= GetPrevFrameTime();
  if (m_timer >= 0.0f) return;
  if (m_active) m_active->OnEndTransition();
  EndChange();
}

void ScreenSlot::UpdateSwipe() {
  if (!QOR_ASSERT(m_swipe)) return;
  m_swipe->Update();
  SetSwipePosVel();
  if (m_transitioning) {
    m_swipe->SwitchOn();
  } else {
    m_swipe->SwitchOff();
  }
}

void ScreenSlot::SetSwipePosVel() {
  m_swipe->SetPos(Seam());
  m_swipe->SetDir(m_forward ? SwipeEffect::kRight : SwipeEffect::kLeft);
}

float ScreenSlot::Seam() const {
  // Forward, the seam runs from 1 to 0: with 0.35 of the 0.7 seconds left it is at 0.5. With no
  // change running the timer is 0, so the seam rests at 0, or at 1 after a backward wipe, and
  // either way Render gives the active screen the strip from 0 to 1.
  const float timeLeft = m_timer / DURATION_SECS;
  return m_forward ? timeLeft : 1.0f - timeLeft;
}

void ScreenSlot::Render() {
  // Neither screen moves: the seam uncovers the new one where the old one was.
  const float rightOfSeam = Seam();
  const float leftOfSeam = rightOfSeam - 1.0f;
  if (m_prev) RenderInStrip(*m_prev, m_forward ? leftOfSeam : rightOfSeam);
  if (m_active) {
    // The mode is read before the view matrix is scoped and set again after it, so the screen
    // draws in the mode the caller had.
    const int mode = qorGlGetMatrixMode();
    const ScopedMatrix view(MatrixMode::kView);
    qorGlMatrixMode(mode);
    RenderInStrip(*m_active, m_forward ? rightOfSeam : leftOfSeam);
  }
  if (m_swipe) m_swipe->Render();
}

}  // namespace Frontend
