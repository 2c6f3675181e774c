// The two choices that open a game for two: against each other or together, and then, against each
// other, in turns or at once. Dancing at the same time needs a second controller.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

// Two buttons, the second of which needs two controllers.
class TwoPlayerChoiceScreen : public MenuScreen {
 public:
  void OnEnter() override;

  // Also has B on that screen lead back here.
  void SetTarget(int button, Screen* screen);

 protected:
  TwoPlayerChoiceScreen(Frontend& fe, int firstLabel, int secondLabel);

  // Goes on to the second target, or asks for another controller.
  void StartWithTwoControllers(ScreenSlot* slot);
  // Goes on if that question has been answered with a controller. Gives whether it did.
  bool StartIfPending(ScreenSlot* slot);

  Screen* m_targets[2] = {};

 private:
  void Start(ScreenSlot* slot);
  void AssignSecondController();
  void AskForSecondController();
  static void MsgBoxCallback(void* data, int answer);

  BoxTextMenuItem m_firstItem;
  BoxTextMenuItem m_secondItem;
  bool m_pendingStart = false;
};

class VersusCoopScreen : public TwoPlayerChoiceScreen {
 public:
  enum Button { kVersus, kCoop };

  explicit VersusCoopScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;

 private:
  void HandleSelection(ScreenSlot* slot);
};

class AltSimScreen : public TwoPlayerChoiceScreen {
 public:
  enum Button { kAlternate, kSimultaneous };

  explicit AltSimScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void OnEnter() override;

 private:
  TransitionArrival m_arrival;
};

}  // namespace Frontend
