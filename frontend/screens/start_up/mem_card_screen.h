// The save check at start-up: loads the profile if there is one, and otherwise offers to create it.
// Its questions are asked in the screen's own message box, the save service's in the alerts box.
#pragma once

#include "engine/save/save_service.h"
#include "frontend/screens/layers/message_box.h"

namespace Frontend {

class MemCardScreen : public MessageBox {
 public:
  enum eMCStartup : int {
    kMCStart = 0,
    kMCCheckExists = 2,
    kMCSizeNew = 3,
    kMCSizeOther = 4,
    kMCCheckSpace = 5,
    kMCAskCreate = 6,
    kMCSaving = 7,
    kMCAskContinue = 8,
    kMCNoRoom = 9,
    kMCNotEnoughSpace = 10,
    kMCLoading = 11,
    kMCDone = 12,
    kMCFinished = 13,
  };

  explicit MemCardScreen(Frontend& fe) : MessageBox(fe) {}

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void SwitchState(eMCStartup state);
  void AskToGoOnWithoutRoom(int message);

  static void MsgBoxCallback(void* data, int choice);
  void HandleAnswer(int choice);
  static void MCCallback(void* data, qorMC::eMCError result, int value);
  void HandleResult(qorMC::eMCError result, int value);
  void HandleExistsResult(qorMC::eMCError result);
  void HandleSpaceResult(qorMC::eMCError result, int freeSpace);
  void HandleSaveResult(qorMC::eMCError result);
  void HandleLoadResult(qorMC::eMCError result);

  eMCStartup m_state = kMCStart;
  int m_saveSize = 0;
};

}  // namespace Frontend
