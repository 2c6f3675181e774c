// Holds the training room's menu layer, unseen, while a section is danced. The menus wipe to it and
// from it.
#pragma once

#include "frontend/menu/menu_screen.h"

namespace Frontend {

class BlankScreen : public MenuScreen {
 public:
  using MenuScreen::MenuScreen;

  void Update(ScreenSlot* slot) override;
  void Render() override {}
  void OnEnter() override;

  // Swaps to the next screen at the next update, if this one is still showing.
  void MoveOn() { m_go = m_ready; }

 private:
  bool m_go = false;
  bool m_ready = false;
};

}  // namespace Frontend
