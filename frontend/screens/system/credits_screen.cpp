/*
 * Draws consecutive strings as a column of text that climbs the screen and begins again once the
 * last has passed. Update moves m_scroll on by elapsed time. Render divides it by the row height
 * to find the first string to draw, then parses and prints each line downwards until one starts
 * below the visible band.
 */
#include "frontend/screens/system/credits_screen.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/gfx/qor_gl.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/movie_screen.h"

namespace Frontend {
namespace {

// Both are in screen heights, the speed per second, so a row of 0.05 climbs past in 0.8 seconds.
constexpr float kRowHeight = 0.05f;
constexpr float kScrollSpeed = 0.0625f;

constexpr float kLineX = 0.1f;
constexpr float kLineWidth = 0.8f;
constexpr float kLineBoxHeight = 0.2f;

// Lines are solid between the two inner heights, and gone at the outer ones.
constexpr float kTopGone = 0.05f;
constexpr float kTopSolid = 0.15f;
constexpr float kBottomSolid = 0.7f;
constexpr float kBottomGone = 0.83f;

constexpr std::string_view kPlatformTag = "<PLATFORM_SPECIFIC>";
constexpr int kOtherPlatformRoom = 128;

constexpr float kPlainSize = 24.0f;
constexpr uint32_t kHeadingColour = PackColor(1.0f, 1.0f, 0.2f, 1.0f);

struct Heading {
  std::string_view tag;
  float size;
};
constexpr Heading kHeadings[] = {{"<H1>", 45.0f}, {"<H2>", 27.0f}, {"<H3>", 24.0f}};

// Null unless the line has a text for each platform.
const char* ThisPlatformsText(const char* text) {
  if (!std::string_view(text).starts_with(kPlatformTag)) return nullptr;
  const char* theirs = text + kPlatformTag.size();
  const char* bar = std::strchr(theirs, '|');
  if (!bar) return nullptr;
  QOR_ASSERT_TEXT(bar - theirs < kOtherPlatformRoom, "iCharIndex < 128");
  return bar + 1;
}

// The smaller of two ramps wins, and the clamp is needed because both exceed 1 in the middle and
// go negative beyond the ends. At 0.1 the upper ramp gives 0.05 / 0.1, so half solid; at 0.765 the
// lower one gives 0.065 / 0.13, again half.
float AlphaAt(float y) {
  const float fadingOut = (y - kTopGone) / (kTopSolid - kTopGone);
  const float fadingIn = (kBottomGone - y) / (kBottomGone - kBottomSolid);
  return std::clamp(std::min(fadingOut, fadingIn), 0.0f, 1.0f);
}

}  // namespace

// The platform tag goes first, so a heading tag is looked for in this platform's own text. The
// result points into the argument and must not outlive it.
CreditLine ParseCreditLine(const char* text) {
  const char* ours = ThisPlatformsText(text);
  if (ours) text = ours;
  for (const Heading& heading : kHeadings) {
    if (std::string_view(text).starts_with(heading.tag)) {
      // Each tag takes a row.
      return {text + heading.tag.size(), heading.size, kHeadingColour, ours ? 2 : 1};
    }
  }
  return {text, kPlainSize, WHITE, 1};
}

void CreditsScreen::OnEnter() {
  Screen::OnEnter();
  Background().LoadBackGround();
  GoToStart();
}

void CreditsScreen::Update(ScreenSlot* slot) {
  using qorIO::Pad;
  m_scroll += kScrollSpeed * GetPrevFrameTime();
  const Pad* pad = m_fe.GetController(0);
  if (pad && pad->IsPressed(Pad::kButtonB, Pad::kOnlyThisButton)) {
    slot->SwapTo(m_back, ScreenSlot::kBackward);
  }
}

void CreditsScreen::Render() {
  Screen::Render();

  // The scroll starts at -0.9, which would give row -18, so it is held at 0 until the first line
  // reaches the top.
  const int first = std::max(0, static_cast<int>(m_scroll / kRowHeight));
  if (Strings::kFirstCredit + first > Strings::kLastCredit) {
    GoToStart();
    return;
  }

  int row = first;
  for (int id = Strings::kFirstCredit + first; id <= Strings::kLastCredit; ++id) {
    const float y = static_cast<float>(row) * kRowHeight - m_scroll;
    const CreditLine line = ParseCreditLine(Language::GetString(id));
    const QorFont::Font font(line.size, WithAlpha(line.colour, AlphaAt(y)));
    QorFont::PrintText(kLineX, y, 0.0f, kLineWidth, kLineBoxHeight, line.text, font,
                       QorFont::kCentreX);
    // Later lines lie lower still, so none of them could show.
    if (y >= kBottomGone) break;
    row += line.rows;
  }
}

}  // namespace Frontend
