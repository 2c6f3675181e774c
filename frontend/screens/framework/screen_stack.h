// A screen made of slots that lie over one another. Higher layers cover lower ones, get their
// update first, and can freeze what is beneath them.
#pragma once

#include "frontend/screens/framework/screen.h"
#include "frontend/screens/framework/screen_slot.h"

namespace Frontend {

class ScreenStack : public Screen {
 public:
  static constexpr int LAYERS = 10;

  using Screen::Screen;

  // Stops below the first layer whose screen does not let the next one update.
  void Update(ScreenSlot* slot) override;
  bool ShouldUpdateNext() const override;
  void Render() override;
  // These three go to every layer's screen.
  void OnEnter() override;
  void OnExit() override;
  void OnEndTransition() override;

  void AddLayer(Screen* screen);
  void PopLayer();
  // Counts up to the topmost occupied layer, with any empty ones below it.
  int Depth() const;
  int NextFreeLayer() const;

  ScreenSlot& Slot(int i);
  const ScreenSlot& Slot(int i) const;
  bool GetSlotTransitioning() const;

 private:
  void TellEveryScreen(void (Screen::*event)());

  ScreenSlot m_slots[LAYERS];
};

}  // namespace Frontend
