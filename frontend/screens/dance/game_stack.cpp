/*
 * Plays a dance on two layers, the game and over it the pause stack. A finished dance keeps
 * updating while the fade runs, then snaps to the next screen. After a confirmed quit the layers
 * stand still and only the fade is watched.
 */
#include "frontend/screens/dance/game_stack.h"

#include "frontend/frontend.h"

namespace Frontend {

GameStack::GameStack(Frontend& fe) : ScreenStack(fe), m_gameScreen(fe), m_pauseStack(fe) {}

void GameStack::SetTurn(int turn, ScoreData* result) {
  m_iTurn = turn;
  m_gameScreen.SetTurnResult(result);
}

void GameStack::OnEnter() {
  QOR_ASSERT(m_quitScreen);
  m_bQuitting = false;
  // Set before the layers are added, because AddLayer already runs the game screen's OnEnter.
  m_fe.m_gameData.m_input.m_turn = m_iTurn;
  AddLayer(&m_gameScreen);
  AddLayer(&m_pauseStack);
  QOR_ASSERT(Depth() == EXPECTED_DEPTH);
  ScreenStack::OnEnter();
}

void GameStack::OnExit() {
  QOR_ASSERT(Depth() == EXPECTED_DEPTH);
  while (Depth() > 0) PopLayer();
  ScreenStack::OnExit();
}

void GameStack::Update(ScreenSlot* slot) {
  TransitionScreen& transition = m_fe.GetTransition();
  if (m_bQuitting) {
    if (transition.FinishedFade() && QOR_ASSERT(m_quitScreen)) slot->SnapTo(m_quitScreen);
    return;
  }

  // A pause that ends during one update is reported here at the start of the next.
  m_pauseStack.PassOnResume(m_gameScreen);
  ScreenStack::Update(slot);

  if (m_gameScreen.IsFinished()) {
    if (!transition.IsStarted()) {
      transition.StartTransition();
    } else if (transition.FinishedFade() && QOR_ASSERT(m_next)) {
      slot->SnapTo(m_next);
    }
  }
  if (m_pauseStack.WantsToQuit()) {
    transition.StartTransition();
    m_bQuitting = true;
  }
}

}  // namespace Frontend
