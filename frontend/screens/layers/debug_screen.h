// The top layer: frame counters for debugging, hidden unless kShowOverlay is set in the source.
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
