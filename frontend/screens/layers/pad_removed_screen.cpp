/*
 * Each Update either watches the controllers or, while an alert is up, checks whether its cause
 * has gone; the base class then runs the box itself. The tests share m_iAlertedPlayer and m_mode,
 * which tell UpdateAlert what it is waiting for. Batteries are read asynchronously, one player at
 * a time, through static members that the callback can reach.
 */
#include "frontend/screens/layers/pad_removed_screen.h"

#include <utility>

#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/screens/loading/loading_manager.h"

namespace Frontend {
namespace {

// A radio link may drop out for a moment without anybody needing to know.
constexpr float kGraceSeconds = 1.0f;
constexpr float kBatteryPeriod = 30.0f;
constexpr const char* kPlayerTags[] = {"(P1) ", "(P2) "};

// Times how long something has been missing, and tells whether that is too long.
bool MissingTooLong(bool missing, float& timer) {
  // One frame with the thing present starts the count again: two gaps of 0.6 seconds don't add up
  // to an alert. The timer therefore has to be fed once per frame.
  timer = missing ? timer + GetPrevFrameTime() : 0.0f;
  return timer > kGraceSeconds;
}

}  // namespace

bool PadRemovedScreen::ms_bWaitingOnCallback = false;
WPADInfo PadRemovedScreen::ms_PadInfo;

void PadRemovedScreen::Update(ScreenSlot* slot) {
  if (IsShown()) {
    UpdateAlert();
  } else if (m_bEnabled) {
    Watch();
  } else {
    return;
  }
  MessageBox::Update(slot);
}

void PadRemovedScreen::Watch() {
  // The order of the tests is their priority. Each one runs only if those before it alerted
  // nobody, so a missing remote isn't covered by a Nunchuk or battery alert in the same frame.
  m_iAlertedPlayer = kNobody;
  TestForConnectedWiimote();
  if (m_iAlertedPlayer == kNobody && m_bInDance) TestForNunchuks();
  if (m_iAlertedPlayer == kNobody && m_bSeenConnected && !m_fe.m_gameData.m_status.m_inDance) {
    TestBatteries();
  }
}

void PadRemovedScreen::UpdateAlert() {
  const qorIO::Pad* pad = m_fe.GetController(m_iAlertedPlayer);
  switch (m_mode) {
    case kRemoteMissing:
      if (pad->IsConnected()) {
        Deactivate();
        PointerStartParticles();
      }
      break;
    case kNunchukMissing:
      if (pad->HasNunchuk()) Deactivate();
      TestForConnectedWiimote();
      break;
    case kBatteryEmpty:
      TestForConnectedWiimote();
      // A lost remote has just replaced the battery alert, and its box has no callback. The
      // pointers that the battery alert changed must be put back here, as MsgBoxCallback won't
      // run.
      if (m_mode != kBatteryEmpty) PointerSetState(m_savedPointerState);
      break;
  }
}

int PadRemovedScreen::NumPlayers() const { return m_fe.m_gameData.m_input.m_players; }

bool PadRemovedScreen::RemoteGoneTooLong(int player) {
  const bool needed = player == 0 || NumPlayers() > 1;
  return MissingTooLong(needed && !m_fe.GetController(player)->IsConnected(),
                        m_disconnectTimers[player]);
}

void PadRemovedScreen::TestForConnectedWiimote() {
  if (m_fe.m_gameData.m_status.m_inDance || m_bTwoPlayerWatch) {
    int found = kNobody;
    // The loop doesn't stop at the first hit, so both timers advance every frame. If both remotes
    // are gone, player 2's alert is the one shown.
    for (int player = 0; player < kPlayers; ++player) {
      if (RemoteGoneTooLong(player)) found = player;
    }
    if (found != kNobody) AlertRemoteMissing(found, kPlayerTags[found]);
    return;
  }
  if (m_fe.GetController(0)->IsConnected()) m_bSeenConnected = true;
  // Outside a dance, player 1's remote must have been seen once before its absence counts.
  // Otherwise an alert would come up before anybody had connected one.
  if (m_bSeenConnected && RemoteGoneTooLong(0)) AlertRemoteMissing(0, "");
}

void PadRemovedScreen::AlertRemoteMissing(int player, const char* playerTag) {
  m_iAlertedPlayer = player;
  m_mode = kRemoteMissing;
  Activate(Language::Format(m_alertText, Strings::kRemoteMissing, playerTag));
  // This has to follow Activate, which sets the controller back to player 0.
  SetController(player);
  PointerKillParticles();
}

void PadRemovedScreen::TestForNunchuks() {
  for (int player = 0; player < kPlayers; ++player) {
    const bool dancing = player == 0 || NumPlayers() > 1;
    const bool missing = dancing && !m_fe.GetController(player)->HasNunchuk();
    if (!MissingTooLong(missing, m_nunchukTimers[player])) continue;

    m_iAlertedPlayer = player;
    m_mode = kNunchukMissing;
    Activate(Language::Format(m_alertText, Strings::kNunchukMissing, player + 1));
    SetController(player);
    return;
  }
}

// A wipe, a fade and a load all keep a button from being pressed, and an alert would stop each of
// them from ending.
bool PadRemovedScreen::CanBeAnswered() const {
  return !m_fe.GetTransitioning() && !m_fe.GetTransition().IsStarted() &&
         !LoadingManager::IsRunning();
}

// The query goes from idle to player 1, then to player 2 if connected, and back to idle. If player
// 1 gets a warning, player 2 is not asked in that round; in the next one player 1 counts as
// warned, and the turn passes on.
void PadRemovedScreen::TestBatteries() {
  if (m_batteryQuery == kQueryIdle) {
    const bool connected = m_fe.GetController(0)->IsConnected();
    m_fBatteryTimer = connected ? m_fBatteryTimer + GetPrevFrameTime() : 0.0f;
    if (m_fBatteryTimer >= kBatteryPeriod) QueryBattery(kQueryPlayer1, 0);
    return;
  }
  // An answer that arrives at a bad moment is kept: no new query starts, so ms_PadInfo holds it
  // until an alert can be answered.
  if (ms_bWaitingOnCallback || !CanBeAnswered()) return;

  const int player = m_batteryQuery == kQueryPlayer1 ? 0 : 1;
  if (BatteryNewlyEmpty(player)) {
    AlertBatteryEmpty(player);
  } else if (player == 0 && m_fe.GetController(1)->IsConnected()) {
    return QueryBattery(kQueryPlayer2, 1);
  }
  m_batteryQuery = kQueryIdle;
  m_fBatteryTimer = 0.0f;
}

void PadRemovedScreen::QueryBattery(BatteryQuery query, int player) {
  // The flag is set before the request goes out. Set afterwards, it could overwrite a callback
  // that had already come, and the wait would never end.
  ms_bWaitingOnCallback = true;
  m_batteryQuery = query;
  WPADGetInfoAsync(m_fe.GetController(player)->GetChannel(), &ms_PadInfo, WPADCallback);
}

void PadRemovedScreen::WPADCallback(long /*channel*/, long /*result*/) {
  ms_bWaitingOnCallback = false;
}

bool PadRemovedScreen::BatteryNewlyEmpty(int player) {
  const bool empty = ms_PadInfo.battery == kWPADBatteryEmpty;
  // The latest reading replaces the old one, so a player is warned once per empty spell: empty,
  // empty, charged, empty warns at the first and the last.
  const bool warnedBefore = std::exchange(m_batteryWarned[player], empty);
  return empty && !warnedBefore;
}

void PadRemovedScreen::AlertBatteryEmpty(int player) {
  m_iAlertedPlayer = player;
  m_mode = kBatteryEmpty;
  // The state is saved before Activate, which may switch a pointer on itself.
  m_savedPointerState = PointerGetState();
  if (player == 0) {
    if (m_savedPointerState == kPointerBothPlayer2Active) {
      PointerSetState(kPointerBothPlayer1Active);
    }
    Activate(Language::GetString(Strings::kBatteryEmpty), Strings::kOk, nullptr, nullptr);
  } else {
    // Also on a screen that has only player 1's pointer: player 2 needs one to reach the button.
    PointerSetState(kPointerBothPlayer2Active);
    Activate(Language::Format(m_alertText, Strings::kPlayerBatteryEmpty, player + 1), Strings::kOk,
             MsgBoxCallback, this);
  }
  SetController(player);
}

void PadRemovedScreen::MsgBoxCallback(void* data, int /*answer*/) {
  auto& screen = *static_cast<PadRemovedScreen*>(data);
  screen.Deactivate();
  if (screen.m_mode == kBatteryEmpty) PointerSetState(screen.m_savedPointerState);
}

}  // namespace Frontend
