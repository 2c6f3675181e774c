// The menu after a section has been practised: the same again, another segment, or out.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"

namespace Frontend {

class TrainingExitScreen : public MenuScreen {
 public:
  enum Choice : int { kNone, kQuit, kOtherSegment, kRetry };

  explicit TrainingExitScreen(Frontend& fe);

  void SetTargets(Screen* retry, Screen* segment);

  void Update(ScreenSlot* slot) override;
  void OnEnter() override;
  void OnExit() override;

  // A choice stands until the owner, having acted on it, calls SetPaused.
  Choice GetChoice() const { return m_choice; }
  void SetPaused() { m_choice = kNone; }

 private:
  BoxTextMenuItem m_retry;
  BoxTextMenuItem m_otherSegment;
  BoxTextMenuItem m_quit;
  Screen* m_retryTarget = nullptr;
  Screen* m_segmentTarget = nullptr;
  Choice m_choice = kNone;
};

}  // namespace Frontend
