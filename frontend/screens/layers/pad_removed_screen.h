// The message box that watches the players' controllers by itself, and speaks up when a remote
// has gone, when a dancer's Nunchuk is missing and when a battery is empty.
#pragma once

#include <array>

#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/message_box.h"
#include "platform/input.h"

namespace Frontend {

class PadRemovedScreen : public MessageBox {
 public:
  explicit PadRemovedScreen(Frontend& fe) : MessageBox(fe) {}

  // The loading thread calls this too, without a slot.
  void Update(ScreenSlot* slot) override;

  // Nothing is watched until start-up has reached the save check.
  bool m_bEnabled = false;
  // Both players' remotes are watched, although no dance is running.
  bool m_bTwoPlayerWatch = false;
  // The Nunchuks are watched.
  bool m_bInDance = false;

 private:
  static constexpr int kPlayers = 2;
  static constexpr int kNobody = -1;

  enum Mode { kRemoteMissing, kNunchukMissing, kBatteryEmpty };
  enum BatteryQuery { kQueryIdle, kQueryPlayer1, kQueryPlayer2 };

  void Watch();
  void UpdateAlert();
  void TestForConnectedWiimote();
  void TestForNunchuks();
  void TestBatteries();

  int NumPlayers() const;
  bool CanBeAnswered() const;
  bool RemoteGoneTooLong(int player);
  void QueryBattery(BatteryQuery query, int player);
  // Takes in the answer to a query, and tells whether the player needs warning.
  bool BatteryNewlyEmpty(int player);
  void AlertRemoteMissing(int player, const char* playerTag);
  void AlertBatteryEmpty(int player);

  static void MsgBoxCallback(void* data, int answer);
  static void WPADCallback(long channel, long result);

  static bool ms_bWaitingOnCallback;
  static WPADInfo ms_PadInfo;

  char m_alertText[kTextSize] = {};
  int m_iAlertedPlayer = kNobody;
  bool m_bSeenConnected = false;
  std::array<bool, kPlayers> m_batteryWarned = {};
  float m_fBatteryTimer = 0.0f;
  std::array<float, kPlayers> m_disconnectTimers = {};
  std::array<float, kPlayers> m_nunchukTimers = {};
  ePointerState m_savedPointerState = kPointerOff;
  Mode m_mode = kRemoteMissing;
  BatteryQuery m_batteryQuery = kQueryIdle;
};

}  // namespace Frontend
