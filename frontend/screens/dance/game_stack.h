// A dance as one screen of the flow: the game screen, under the pause stack. It fades out to the
// next screen when the dance is over, or to another when the player quits from the pause menu.
#pragma once

#include "frontend/screens/dance/game_screen.h"
#include "frontend/screens/dance/pause_stack.h"
#include "frontend/screens/framework/screen_stack.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

class GameStack : public ScreenStack {
 public:
  explicit GameStack(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void OnEnter() override;
  void OnExit() override;

  void SetQuitScreen(Screen* screen) { m_quitScreen = screen; }
  // Makes this dance one player's turn in a game of two, and keeps its result in `result`.
  void SetTurn(int turn, ScoreData* result);

 private:
  static constexpr int EXPECTED_DEPTH = 2;

  GameScreen m_gameScreen;
  PauseStack m_pauseStack;
  Screen* m_quitScreen = nullptr;
  bool m_bQuitting = false;
  int m_iTurn = GameInput::kNoTurn;
};

}  // namespace Frontend
