// A screen that owns one menu, drawn as a column in the middle of the screen.
#pragma once

#include "frontend/menu/menu.h"
#include "frontend/screens/framework/screen.h"

namespace Frontend {

class MenuScreen : public Screen {
 public:
  using Screen::Screen;

  // Goes back on B and updates the menu. Testing the pointer is left to the derived screen.
  void Update(ScreenSlot* slot) override;
  void Render() override;
  // Outside a dance, these also see to the music and the background video.
  void OnEnter() override;
  void OnExit() override;
  void OnEndTransition() override;
  virtual bool IsMenu() { return true; }

  const Menu& GetMenu() const { return m_menu; }

 protected:
  // The pointer test for the column that Render draws.
  void HitTestColumn();
  // All that Render draws but the column, for a screen that shows its menu in another way.
  void RenderPrompts();

  int m_iSelectPrompt = kDefaultPrompt;
  Menu m_menu;
};

}  // namespace Frontend
