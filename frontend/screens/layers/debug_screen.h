// The top layer: an overlay that counts updates and renders. Its display is switched off.
#pragma once

#include "frontend/screens/framework/screen.h"

namespace Frontend {

class DebugScreen : public Screen {
 public:
  using Screen::Screen;

  void Update(ScreenSlot* /*slot*/) override { ++m_iUpdates; }
  void Render() override;

 private:
  void PrintLine(const char* text);

  int m_iUpdates = 0;
  int m_iRenders = 0;
  float m_fCursorX = 0.0f;
  float m_fCursorY = 0.0f;
};

}  // namespace Frontend
