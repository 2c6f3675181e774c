// The legal page. It stays for a fixed time, whatever the player presses.
#pragma once

#include "frontend/screens/framework/screen.h"

namespace Frontend {

class LegalScreen : public Screen {
 public:
  explicit LegalScreen(Frontend& fe) : Screen(fe) {}

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  static constexpr float DURATION = 7.0f;

  float m_countdown = 0.0f;
};

}  // namespace Frontend
