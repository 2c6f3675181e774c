// The screen that owns one dance. It builds the dance manager in a heap of its own behind the
// loading picture, drives it, and on leaving keeps the results and pops the heap.
#pragma once

#include "frontend/data/game_data.h"
#include "frontend/screens/framework/screen.h"

namespace GLMRGame {
class DanceManager;
}

namespace Frontend {

class GameScreen : public Screen {
 public:
  explicit GameScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  // False until the dance has been built.
  bool IsFinished() const;
  // Play has resumed after a pause.
  void NotifyPaused();

  // With these three a stack runs the same dance again.
  void Reset();
  void Start();
  void PlayIntro();
  // Until the next Start, a finished dance only keeps its video going.
  void HoldAfterFinish() { m_bHoldAfterFinish = true; }

  // Where player 1's result goes as well, when two players take turns.
  void SetTurnResult(ScoreData* result) { m_pTurnResult = result; }

 private:
  bool IsLoading() const { return m_fLoadCountdown > 0.0f; }
  void UpdateLoading();
  void UpdateDance();
  void UpdateFinishedDance();
  void StopTransition();
  void SetInDance(bool inDance);
  void InitDM();
  // Tells a training room what to practise.
  void CopySection();

  void RenderFadeOut();
  void RenderGameTimer() const;
  void RenderFileNames() const;

  float m_fDelay = 0.0f;  // Before the countdown starts.
  float m_fLoadCountdown = 0.0f;
  bool m_bTransitionStopped = false;
  GameInput& m_GameInput;
  Frontend& m_Frontend;
  bool m_bShowTimers = false;
  bool m_bShowFileNames = false;
  bool m_bHoldAfterFinish = false;
  GLMRGame::DanceManager* m_dm = nullptr;
  int m_uTextureState = 0;
  ScoreData* m_pTurnResult = nullptr;
};

}  // namespace Frontend
