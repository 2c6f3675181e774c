// Two forks that the regular game builds for progression rules, but does not link to yet.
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
    slot->SwapTo(debuggable_choice ? m_first : m_second, true, true);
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
