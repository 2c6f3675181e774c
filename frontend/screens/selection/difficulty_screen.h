// The last choice before a dance: amateur or professional. It then waits until every dancer has a
// Nunchuk attached, and fades out.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

class DifficultyScreen : public MenuScreen {
 public:
  explicit DifficultyScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;

  // Without the fade, the screen leaves with a wipe.
  void SetUseTransition(bool use) { m_useTransition = use; }
  void SetShowPair(bool show) { m_showPair = show; }

 private:
  enum class State { kChoosing, kCheckControllers, kWaitNunchuk, kGo, kFading, kDone };

  void SetLocks();
  void UpdateChoice(ScreenSlot* slot);
  void CheckControllers();
  void Go(ScreenSlot* slot);

  BoxTextMenuItem m_professionalItem;
  BoxTextMenuItem m_amateurItem;
  State m_state = State::kChoosing;
  int m_awaitedPlayer = 0;  // Whose Nunchuk is missing.
  bool m_useTransition = true;
  bool m_showPair = true;
  TransitionDeparture m_departure;
};

}  // namespace Frontend
