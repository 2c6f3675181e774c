// Two screens that are only a fork in the road: each passes its slot straight on to one of two
// targets. The regular game builds them, but no screen leads to them.
#pragma once

#include "frontend/screens/framework/screen.h"
#include "frontend/screens/framework/screen_slot.h"

namespace Frontend {

class ProgressionScreen : public Screen {
 public:
  using Screen::Screen;

  void SetTargets(Screen* first, Screen* second) {
    m_first = first;
    m_second = second;
  }

  void Update(ScreenSlot* slot) override {
    static constexpr bool debuggable_choice = true;
    slot->SwapTo(debuggable_choice ? m_first : m_second);
  }

 private:
  Screen* m_first = nullptr;
  Screen* m_second = nullptr;
};

class RoundUnlockedProgression : public ProgressionScreen {
  using ProgressionScreen::ProgressionScreen;
};

class SetCompleteProgression : public ProgressionScreen {
  using ProgressionScreen::ProgressionScreen;
};

}  // namespace Frontend
