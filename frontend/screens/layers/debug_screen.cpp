/*
 * Counts updates and renders, and with the overlay on prints both counts and the last frame's
 * time. The counting goes on while the overlay is hidden.
 */
#include "frontend/screens/layers/debug_screen.h"

#include "engine/text/font.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"

namespace Frontend {
namespace {

constexpr bool kShowOverlay = false;
constexpr float kLeft = 0.1953125f;
constexpr float kTop = 0.2232143f;
constexpr float kUnbounded = 1000.0f;

}  // namespace

void DebugScreen::Render() {
  ++m_iRenders;
  // PrintLine moves the cursor down, so without this reset the text would sink further with each
  // frame.
  m_fCursorX = kLeft;
  m_fCursorY = kTop;
  if (!kShowOverlay) return;

  char line[64];
  FormatText(line, "Updates / Renders: %d %d\n", m_iUpdates, m_iRenders);
  PrintLine(line);
  FormatText(line, "Frame Lag: %f\n", GetPrevFrameTime());
  PrintLine(line);
}

void DebugScreen::PrintLine(const char* text) {
  const QorFont::Font font;
  QorFont::PrintText(m_fCursorX, m_fCursorY, 0.0f, kUnbounded, kUnbounded, text, font,
                     QorFont::kAlignLeft);
  m_fCursorY += font.NewlineHeight();
}

}  // namespace Frontend
