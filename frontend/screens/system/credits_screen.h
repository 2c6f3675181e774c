// The credits: a run of interface strings, with a little markup, scrolling up the screen.
#pragma once

#include <cstdint>

#include "frontend/screens/framework/screen.h"

namespace Frontend {

struct CreditLine {
  const char* text;  // Without its tags.
  float size;
  uint32_t colour;
  int rows;  // How far down the next line starts.
};

// A line may begin "<PLATFORM_SPECIFIC>theirs|", and then "<H1>", "<H2>" or "<H3>". Whatever is
// not well-formed markup is shown as it stands.
CreditLine ParseCreditLine(const char* text);

class CreditsScreen : public Screen {
 public:
  explicit CreditsScreen(Frontend& fe) : Screen(fe) {}

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;

 private:
  // Puts the first line just below the part of the screen where lines show.
  static constexpr float kStartScroll = -0.9f;

  void GoToStart() { m_scroll = kStartScroll; }

  float m_scroll = kStartScroll;  // In screen heights.
};

}  // namespace Frontend
