// The Home menu itself: three buttons that fade in, wait for a choice from any remote, and fade
// out. HOME, B and + (which is Esc on the keyboard) go back to the game.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/home_menu/layout.h"

namespace platform::home_menu {

class Menu {
 public:
  explicit Menu(const HBMDataInfo& info) : layout(info), m_frameDelta(info.frameDelta) {}

  void Open();
  HBMSelection Update(const HBMControllerData& controllers);
  void Draw() const;
  // The name of the sound that has been asked for since the last call, or empty.
  std::string TakeSound();

  Layout layout;

 private:
  enum class Phase { kOpening, kOpen, kClosing };

  void TrackPointer(std::optional<Point>& pointer, const HBMRemote& remote);
  void FocusOn(Point pointer);
  void SetFocus(std::optional<int> button);
  void HandleButtons(uint32_t pressed);
  void Choose(HBMSelection selection);

  float m_frameDelta;
  Phase m_phase = Phase::kOpening;
  float m_opacity = 0.0f;
  std::optional<int> m_focus;
  HBMSelection m_selection = kHBMBackToGame;
  std::array<std::optional<Point>, kWPADChannels> m_pointers;
  std::string m_sound;
};

}  // namespace platform::home_menu
