/*
 * Stacks the dance, a menu layer and the pause menu, and steers them by polling. The segment and
 * exit menus swap to the blank screen, a countdown restarts the dance behind it, and the finished
 * dance moves the blank screen on to the exit menu. Leaving starts a transition, after which
 * Update does nothing but wait for the fade.
 */
#include "frontend/screens/training/training_room_stack.h"

#include "engine/debug/assert.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "media/video/dance_video.h"

namespace Frontend {
namespace {

// Long enough for the menu to be wiped away before the presenter walks in.
constexpr int kRestartUpdates = 55;

}  // namespace

TrainingRoomStack::TrainingRoomStack(Frontend& fe)
    : ScreenStack(fe),
      m_gameScreen(fe),
      m_pauseStack(fe),
      m_blankScreen(fe),
      m_exitScreen(fe),
      m_segmentScreen(fe),
      m_swipe(fe, *g_SwipeEffectParticleSet) {}

void TrainingRoomStack::OnEnter() {
  QOR_ASSERT(m_quitScreen);
  m_restartCountdown = 0;
  m_leaving = false;
  m_targetScreen = nullptr;

  m_segmentScreen.SetNext(&m_blankScreen);
  m_blankScreen.SetNext(&m_exitScreen);
  m_exitScreen.SetTargets(&m_blankScreen, &m_segmentScreen);

  // The order matters: the segment menu must be layer 1, kMenuLayer, for the swipe to be set on
  // its slot.
  AddLayer(&m_gameScreen);
  AddLayer(&m_segmentScreen);
  Slot(kMenuLayer).SetSwipe(&m_swipe);
  AddLayer(&m_pauseStack);
  m_gameScreen.HoldAfterFinish();
  QOR_ASSERT(Depth() == EXPECTED_DEPTH);
  ScreenStack::OnEnter();
}

void TrainingRoomStack::OnExit() {
  QOR_ASSERT(Depth() == EXPECTED_DEPTH);
  while (Depth() > 0) PopLayer();
  ScreenStack::OnExit();
}

void TrainingRoomStack::Update(ScreenSlot* slot) {
  if (m_leaving) return UpdateLeaving(slot);

  m_pauseStack.PassOnResume(m_gameScreen);
  ScreenStack::Update(slot);
  UpdateRestart();
  HandleExitChoice();
  if (m_segmentScreen.TakeChoice()) m_restartCountdown = kRestartUpdates;
  // During the countdown the last dance may still count as finished, and the blank screen would go
  // straight to the exit menu.
  if (m_restartCountdown == 0 && m_gameScreen.IsFinished()) m_blankScreen.MoveOn();

  if (m_pauseStack.WantsToQuit() && QOR_ASSERT(m_quitScreen)) Leave(m_quitScreen);
  if (m_segmentScreen.WantsToGoBack() && QOR_ASSERT(m_backScreen)) Leave(m_backScreen);
}

void TrainingRoomStack::UpdateRestart() {
  // Only the update that takes the count from 1 to 0 gets past this line.
  if (m_restartCountdown == 0 || --m_restartCountdown > 0) return;
  m_gameScreen.Reset();
  m_gameScreen.Start();
  m_gameScreen.PlayIntro();
}

void TrainingRoomStack::HandleExitChoice() {
  const TrainingExitScreen::Choice choice = m_exitScreen.GetChoice();
  if (choice == TrainingExitScreen::kNone) return;

  // The music is stopped here, after the dance's own update, which may be fading it in.
  m_gameScreen.HoldAfterFinish();
  DanceVideo::setGlobalVolume(0.0f);

  // The choice is left standing on this path; UpdateLeaving clears it after the swap.
  if (choice == TrainingExitScreen::kQuit) return Leave(m_next);
  m_exitScreen.SetPaused();
  // Another segment starts no countdown yet, as that waits for TakeChoice.
  if (choice == TrainingExitScreen::kRetry) m_restartCountdown = kRestartUpdates;
}

void TrainingRoomStack::Leave(Screen* target) {
  m_targetScreen = target;
  m_fe.GetTransition().StartTransition();
  m_leaving = true;
}

void TrainingRoomStack::UpdateLeaving(ScreenSlot* slot) {
  // Until the fade has finished, the stack stays as it is under the transition.
  if (!m_fe.GetTransition().FinishedFade() || !QOR_ASSERT(m_targetScreen)) return;
  slot->SnapTo(m_targetScreen);
  m_exitScreen.SetPaused();
  PointerSetState(kPointerPlayer1);
}

}  // namespace Frontend
