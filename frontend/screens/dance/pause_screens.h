// The two pages that a paused dance shows: the menu, and the volume behind its "Options".
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/screens/confirmation.h"
#include "frontend/screens/system/volume_page.h"

namespace Frontend {

class PauseOptionsScreen : public VolumePage {
 public:
  using VolumePage::VolumePage;

  void OnEnter() override;
  void OnExit() override;
};

class PauseScreen : public MenuScreen {
 public:
  explicit PauseScreen(Frontend& fe);

  void SetOptionsScreen(PauseOptionsScreen* options) { m_optionsScreen = options; }
  // Both pages answer to the player who paused, and to nobody else.
  void SetController(int controller);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  bool WantsToResume() const;
  bool WantsToQuit() const { return m_quitConfirmed; }

 private:
  void HandleSelection(ScreenSlot* slot);
  void SetAlertOn();
  static void AlertCallback(void* data, int choice);

  BoxTextMenuItem m_resume;
  BoxTextMenuItem m_options;
  BoxTextMenuItem m_quit;
  PauseOptionsScreen* m_optionsScreen = nullptr;
  Confirmation m_confirmation;
  bool m_quitConfirmed = false;
};

}  // namespace Frontend
