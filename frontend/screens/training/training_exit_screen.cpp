/*
 * Turns a pick from three items into a Choice that the owner polls. Retry and another segment also
 * swap to screens given through SetTargets, while the pointer is shown on entry and hidden on
 * exit.
 */
#include "frontend/screens/training/training_exit_screen.h"

#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"

namespace Frontend {

TrainingExitScreen::TrainingExitScreen(Frontend& fe)
    : MenuScreen(fe),
      m_retry(fe.m_textures, Strings::kRetry),
      m_otherSegment(fe.m_textures, Strings::kOtherSegment),
      m_quit(fe.m_textures, Strings::kQuit) {
  m_menu.Append(&m_retry);
  m_menu.Append(&m_otherSegment);
  m_menu.Append(&m_quit);
}

// Neither screen is owned, and both must be set before the menu is used.
void TrainingExitScreen::SetTargets(Screen* retry, Screen* segment) {
  m_retryTarget = retry;
  m_segmentTarget = segment;
}

void TrainingExitScreen::OnEnter() {
  MenuScreen::OnEnter();
  PointerSetState(kPointerPlayer1);
}

void TrainingExitScreen::OnExit() {
  MenuScreen::OnExit();
  PointerSetState(kPointerOff);
}

void TrainingExitScreen::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  HitTestColumn();
  if (!m_menu.IsSelected()) return;

  if (m_menu.m_pCurrent == &m_retry) {
    m_choice = kRetry;
    slot->SwapTo(m_retryTarget);
  } else if (m_menu.m_pCurrent == &m_otherSegment) {
    m_choice = kOtherSegment;
    slot->SwapTo(m_segmentTarget);
  } else {
    // There is no swap here: quitting leaves the whole stack, which is the owner's to do.
    m_choice = kQuit;
  }
}

}  // namespace Frontend
