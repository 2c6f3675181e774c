// A page with one slider, for the volume. A change is heard at once; A keeps it, and B asks whether
// to discard it. The options and the pause menu each derive their own.
#pragma once

#include "frontend/menu/menu_screen.h"
#include "frontend/menu/sliders.h"
#include "frontend/screens/confirmation.h"

namespace Frontend {

class VolumePage : public MenuScreen {
 public:
  explicit VolumePage(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  // The base's link stays empty, or it would go back on player 1's B without asking.
  void SetBack(Screen* back) override { m_returnScreen = back; }

  // The player who works the slider, leaves the page and answers its question.
  void SetController(int controller);

 protected:
  // The answers to A, and to B when nothing has changed. By default both wipe back at once.
  virtual void Accept(ScreenSlot* slot) { WipeBack(slot); }
  virtual void LeaveUnchanged(ScreenSlot* slot) { WipeBack(slot); }

  // The next update wipes back.
  void RequestLeave() { m_leaveRequested = true; }

  Screen* m_returnScreen = nullptr;

 private:
  void WipeBack(ScreenSlot* slot);
  void HandleControls(ScreenSlot* slot);
  void SetAlertOn();
  static void AlertCallback(void* data, int choice);
  void HandleAlertChoice(int choice);
  void SetSelectPrompt();

  SFXVolSlider m_slider;
  float m_volumeOnEntry = 0.0f;  // What discarding restores.
  bool m_leaveRequested = false;
  bool m_leaving = false;
  Confirmation m_confirmation;
};

}  // namespace Frontend
