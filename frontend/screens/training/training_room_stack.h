// The training room as one screen of the flow. Its dance stays loaded in the bottom layer for the
// whole visit and is restarted for each go, while menus come and go between it and the pause stack.
#pragma once

#include "frontend/menu/swipe_effect.h"
#include "frontend/screens/dance/game_screen.h"
#include "frontend/screens/dance/pause_stack.h"
#include "frontend/screens/framework/screen_stack.h"
#include "frontend/screens/training/blank_screen.h"
#include "frontend/screens/training/segment_screen.h"
#include "frontend/screens/training/training_exit_screen.h"

namespace Frontend {

class TrainingRoomStack : public ScreenStack {
 public:
  explicit TrainingRoomStack(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void OnEnter() override;
  void OnExit() override;

  // The ways out: the exit menu leads to the next screen, the segment menu's B to the back screen,
  // and the pause menu to the quit screen.
  void SetBack(Screen* back) override { m_backScreen = back; }
  void SetQuitScreen(Screen* screen) { m_quitScreen = screen; }

 private:
  static constexpr int kMenuLayer = 1;
  static constexpr int EXPECTED_DEPTH = 3;

  void UpdateRestart();
  void HandleExitChoice();
  void Leave(Screen* target);
  void UpdateLeaving(ScreenSlot* slot);

  GameScreen m_gameScreen;
  PauseStack m_pauseStack;
  BlankScreen m_blankScreen;
  TrainingExitScreen m_exitScreen;
  SegmentScreen m_segmentScreen;
  Screen* m_quitScreen = nullptr;
  Screen* m_backScreen = nullptr;
  Screen* m_targetScreen = nullptr;
  SwipeEffect m_swipe;
  bool m_leaving = false;
  int m_restartCountdown = 0;  // In updates; 0 when no restart is due.
};

}  // namespace Frontend
