// The hub of the game. Its five modes are five windows in one fan-shaped picture; the menu's items
// only keep track of which is current, and are never drawn.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

struct vec2D {
  float x;
  float y;
};

class MainMenuScreen : public MenuScreen {
 public:
  // From left to right.
  enum Mode { kRegularGame, kQuickPlay, kTwoPlayers, kTrainingRoom, kOptions, kNumModes };
  static constexpr int kWindowCorners = 4;

  explicit MainMenuScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  // Also has B on that screen lead back here.
  void SetTarget(Mode mode, Screen* screen);

 private:
  // The points with nx * x + ny * y >= c.
  struct plane2D {
    float nx, ny, c;
  };
  struct mainMenuWindow {
    plane2D edges[kWindowCorners];
  };

  static void CreatePlanesFromPoints(mainMenuWindow* window, const vec2D* corners);
  static bool TestAgainstLine(const plane2D& line, float x, float y);
  static bool TestInMenuWindow(const mainMenuWindow& window, float x, float y);

  void UpdateMenu(ScreenSlot* slot);
  void UpdatePointer();
  void HandleSelections(ScreenSlot* slot);

  void RenderLogo() const;
  void RenderMenuPieces() const;
  void RenderSelection() const;
  void RenderModeName() const;
  void RenderTagLine() const;
  Mode CurrentMode() const { return static_cast<Mode>(m_menu.GetIndex()); }
  int GetModeName() const;
  int GetTagLine() const;

  Screen* m_targets[kNumModes] = {};
  BoxTextMenuItem m_items[kNumModes];
  TransitionArrival m_arrival;
  float m_throbTimer = 0.0f;
  mainMenuWindow m_windows[kNumModes];
};

// Each window's corners, clockwise. The pictures in content/ are drawn to the same outlines.
inline constexpr vec2D menuWindows[MainMenuScreen::kNumModes][MainMenuScreen::kWindowCorners] = {
    {{0.32f, 0.82f}, {0.05f, 0.5f}, {0.25f, 0.4f}, {0.4f, 0.66f}},
    {{0.4f, 0.66f}, {0.25f, 0.4f}, {0.4f, 0.35f}, {0.5f, 0.6f}},
    {{0.5f, 0.6f}, {0.4f, 0.35f}, {0.56f, 0.33f}, {0.6f, 0.6f}},
    {{0.6f, 0.6f}, {0.56f, 0.33f}, {0.68f, 0.36f}, {0.72f, 0.6f}},
    {{0.72f, 0.6f}, {0.68f, 0.36f}, {0.86f, 0.45f}, {0.89f, 0.66f}},
};

}  // namespace Frontend
