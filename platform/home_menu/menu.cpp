#include "platform/home_menu/menu.h"

#include <algorithm>
#include <utility>

namespace platform::home_menu {
namespace {

struct Button {
  std::string name;
  HBMSelection selection;
};

const Button kButtons[] = {
    {"resume", kHBMBackToGame},
    {"restart", kHBMReset},
    {"quit", kHBMSystemMenu},
};
constexpr int kButtonCount = std::size(kButtons);

// Long enough for the game to have faded its sound out and stopped.
constexpr float kOpeningFrames = 16.0f;
constexpr float kClosingFrames = 10.0f;

constexpr uint32_t kDimColor = 0x0D0824;
constexpr float kDimAlpha = 0.8f;

}  // namespace

void Menu::Open() {
  m_phase = Phase::kOpening;
  m_opacity = 0.0f;
  m_focus = 0;
  m_pointers = {};
  m_sound = "open";
}

HBMSelection Menu::Update(const HBMControllerData& controllers) {
  for (int channel = 0; channel < kWPADChannels; ++channel) {
    const HBMRemote& remote = controllers.remotes[channel];
    TrackPointer(m_pointers[channel], remote);
    if (m_phase == Phase::kOpen && remote.kpad) HandleButtons(remote.kpad->trig);
  }

  if (m_phase == Phase::kOpening) {
    m_opacity = std::min(m_opacity + m_frameDelta / kOpeningFrames, 1.0f);
    if (m_opacity == 1.0f) m_phase = Phase::kOpen;
  } else if (m_phase == Phase::kClosing) {
    m_opacity = std::max(m_opacity - m_frameDelta / kClosingFrames, 0.0f);
    if (m_opacity == 0.0f) return m_selection;
  }
  return kHBMStillOpen;
}

// Only a pointer that moves takes the focus, so that one left lying about neither picks a button
// as the menu opens nor fights the D-pad.
void Menu::TrackPointer(std::optional<Point>& pointer, const HBMRemote& remote) {
  const std::optional<Point> before = std::exchange(pointer, std::nullopt);
  if (!remote.kpad || !remote.kpad->posValid) return;
  pointer = Point{remote.pos.x * kHBMHalfWidth, -remote.pos.y * kHBMHalfHeight};
  if (m_phase != Phase::kClosing && before && before != pointer) FocusOn(*pointer);
}

void Menu::FocusOn(Point pointer) {
  for (int i = 0; i < kButtonCount; ++i) {
    const std::string& name = kButtons[i].name;
    if (layout.Covers(name, layout.Place(name), pointer)) return SetFocus(i);
  }
  SetFocus(std::nullopt);
}

void Menu::SetFocus(std::optional<int> button) {
  if (button && button != m_focus) m_sound = "focus";
  m_focus = button;
}

void Menu::HandleButtons(uint32_t pressed) {
  if (pressed & (kWPADHome | kWPADB | kWPADPlus)) {
    Choose(kHBMBackToGame);
  } else if ((pressed & kWPADA) && m_focus) {
    Choose(kButtons[*m_focus].selection);
  } else if (pressed & (kWPADUp | kWPADDown)) {
    const int step = pressed & kWPADUp ? -1 : 1;
    SetFocus(m_focus ? std::clamp(*m_focus + step, 0, kButtonCount - 1) : 0);
  }
}

void Menu::Choose(HBMSelection selection) {
  m_selection = selection;
  m_phase = Phase::kClosing;
  m_sound = "choose";
}

std::string Menu::TakeSound() { return std::exchange(m_sound, {}); }

void Menu::Draw() const {
  // On the way out of the game the picture goes dark rather than coming back.
  const bool leaving = m_phase == Phase::kClosing && m_selection != kHBMBackToGame;
  Layout::FillScreen(kDimColor,
                     leaving ? 1.0f - (1.0f - kDimAlpha) * m_opacity : kDimAlpha * m_opacity);
  layout.Draw("panel", layout.Place("panel"), m_opacity);
  for (int i = 0; i < kButtonCount; ++i) {
    const std::string& name = kButtons[i].name;
    layout.Draw(m_focus == i ? name + "_lit" : name, layout.Place(name), m_opacity);
  }
  // Player 1's goes on top. The tip of each is at the centre of its piece.
  for (int channel = kWPADChannels - 1; channel >= 0; --channel) {
    const std::optional<Point>& pointer = m_pointers[channel];
    if (pointer) layout.Draw("pointer" + std::to_string(channel + 1), *pointer, m_opacity);
  }
}

}  // namespace platform::home_menu
