// The menus that end a round: after failing it, after passing it, and after a quick-play dance.
// Dancing again leaves through the fade to black; quitting wipes back to the selection.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/screens/confirmation.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

// What the three have in common.
class RoundMenuScreen : public MenuScreen {
 public:
  // `dance` is where retrying, and the next round, lead.
  void SetTargets(Screen* dance, Screen* quit);

  void Update(ScreenSlot* slot) override;
  void OnEnter() override;

 protected:
  enum class Action { kNone, kDance, kQuit };

  explicit RoundMenuScreen(Frontend& fe);

  virtual void UpdateMenu(ScreenSlot* slot);
  virtual void Choose(const MenuItem* item) = 0;

  // Each takes effect in the screen's update, once any question has closed.
  void Do(Action action) { m_confirmed = action; }
  void DoIfConfirmed(int answer, Action action);

  BoxTextMenuItem m_retry;
  BoxTextMenuItem m_quit;
  Confirmation m_confirmation;

 private:
  Screen* m_danceTarget = nullptr;
  Screen* m_quitTarget = nullptr;
  TransitionArrival m_arrival;
  TransitionDeparture m_departure;
  Action m_confirmed = Action::kNone;
};

class CommiserationScreen : public RoundMenuScreen {
 public:
  explicit CommiserationScreen(Frontend& fe);

  void Render() override;
  void OnEnter() override;

 private:
  void Choose(const MenuItem* item) override;
  void ShowConfirmDialog();
  static void ConfirmDialogCB(void* screen, int answer);
  void ConfirmHandler(int answer) { DoIfConfirmed(answer, Action::kQuit); }
  static void RenderPrompt();
  void RenderRequired() const;
};

class RoundCompletedScreen : public RoundMenuScreen {
 public:
  explicit RoundCompletedScreen(Frontend& fe);

  void Render() override;
  void OnEnter() override;

 private:
  void Choose(const MenuItem* item) override;
  void ShowQuitDialog();
  static void QuitDialogCB(void* screen, int answer);
  void QuitHandler(int answer) { DoIfConfirmed(answer, Action::kQuit); }
  void ShowRetryDialog();
  static void RetryDialogCB(void* screen, int answer);
  static void RenderPrompt();

  BoxTextMenuItem m_nextRound;
};

class RetryQuitScreen : public RoundMenuScreen {
 public:
  explicit RetryQuitScreen(Frontend& fe);

 private:
  void UpdateMenu(ScreenSlot* slot) override;
  void Choose(const MenuItem* item) override;
};

}  // namespace Frontend
