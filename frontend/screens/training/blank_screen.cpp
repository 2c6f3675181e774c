/*
 * Waits with its menu disabled until MoveOn is called, then swaps to the next screen at the
 * following update.
 */
#include "frontend/screens/training/blank_screen.h"

#include "frontend/screens/framework/screen_slot.h"

namespace Frontend {

void BlankScreen::OnEnter() {
  Screen::OnEnter();  // NOLINT(bugprone-parent-virtual-call)
  m_menu.m_bEnabled = false;
  m_go = false;
  m_ready = true;
}

void BlankScreen::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  if (!m_go) return;
  slot->SwapTo(m_next);
  // With m_ready cleared, MoveOn has no effect until the next OnEnter.
  m_go = m_ready = false;
}

}  // namespace Frontend
