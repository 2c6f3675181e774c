// The layer over a dance that waits for +. While paused it freezes and dims the dance and shows its
// pages; otherwise it is empty. Its owner asks it whether the player has resumed or wants to quit.
#pragma once

#include "frontend/data/game_data.h"
#include "frontend/data/pause_lock.h"
#include "frontend/screens/dance/pause_screens.h"
#include "frontend/screens/framework/screen_stack.h"

namespace Frontend {

class GameScreen;

class PauseStack : public ScreenStack, public PauseLock {
 public:
  explicit PauseStack(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  bool ShouldUpdateNext() const override { return !IsPaused(); }
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  // Does nothing while paused or locked.
  void Activate(int controller);
  void Deactivate();
  bool IsPaused() const { return m_controller != kNobody; }

  bool WantsToQuit() const;
  // Tells the dance, once, that a pause has ended. The owning stack calls it at every update.
  void PassOnResume(GameScreen& game);
  bool GetNotifyUnPaused() const { return m_notifyUnPaused; }
  void SetNotifyUnPaused(bool notify) { m_notifyUnPaused = notify; }

 private:
  static constexpr int kNobody = -1;

  void ActivateOnStartPress();
  void DeactivateOnStartPress();
  static void RenderAlphaQuad();

  int m_controller = kNobody;
  const GameInput& m_input;
  PauseOptionsScreen m_optionsScreen;
  PauseScreen m_pauseScreen;
  bool m_notifyUnPaused = false;
};

}  // namespace Frontend
