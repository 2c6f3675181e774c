/*
 * Handles two screens of two buttons whose second button needs two controllers. If there are
 * enough, the shared base class starts at once; if not, it asks in an alert. The alert's callback
 * has no ScreenSlot to change screens with, so it only sets m_pendingStart, and a later Update of
 * the screen picks that up through StartIfPending. The choices themselves are written to the
 * shared game input.
 */
#include "frontend/screens/selection/two_player_screens.h"

#include "engine/input/pad_manager.h"
#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "game/dance/players.h"

namespace Frontend {
namespace {

using qorIO::PadManager;

// The place of the "try again" button in AskForSecondController, which passes it first.
constexpr int kAnswerTryAgain = 0;

bool HaveTwoControllers() {
  // Mats and pads count alike: one of each gives 1 + 1 = 2, which is enough.
  return qorIO::USBMatNumConnected() + PadManager::GetNumControllers() >= 2;
}

}  // namespace

TwoPlayerChoiceScreen::TwoPlayerChoiceScreen(Frontend& fe, int firstLabel, int secondLabel)
    : MenuScreen(fe),
      m_firstItem(fe.m_textures, firstLabel),
      m_secondItem(fe.m_textures, secondLabel) {
  // The order matters: an item's index in the menu is also its index in m_targets and its value in
  // the derived class's Button enum.
  m_menu.Append(&m_firstItem);
  m_menu.Append(&m_secondItem);
}

void TwoPlayerChoiceScreen::SetTarget(int button, Screen* screen) {
  m_targets[button] = screen;
  screen->SetBack(this);
}

void TwoPlayerChoiceScreen::OnEnter() {
  MenuScreen::OnEnter();
  // Start turns this watch on for the game ahead; coming back to a choice turns it off again.
  m_fe.m_padRemoved->m_bTwoPlayerWatch = false;
  PointerSetState(kPointerPlayer1);
}

void TwoPlayerChoiceScreen::StartWithTwoControllers(ScreenSlot* slot) {
  if (HaveTwoControllers()) {
    Start(slot);
  } else {
    AskForSecondController();
  }
}

bool TwoPlayerChoiceScreen::StartIfPending(ScreenSlot* slot) {
  if (!m_pendingStart) return false;
  // Cleared before starting, so one answer starts one game.
  m_pendingStart = false;
  Start(slot);
  return true;
}

void TwoPlayerChoiceScreen::Start(ScreenSlot* slot) {
  m_fe.m_gameData.m_input.m_players = 2;
  // A second controller that is already assigned is kept.
  if (!m_fe.GetController(1)) AssignSecondController();
  m_fe.m_padRemoved->m_bTwoPlayerWatch = true;
  PointerSetState(kPointerBothPlayer1Active);
  slot->SwapTo(m_targets[1]);
}

// Takes the first active pad that is not player one's. With player one on channel 0 and another
// pad on 2, the first search gives 0 and the second, from 1, gives 2. A negative channel means
// none was found and leaves controller 1 as it was. Controller 0 must be set, since it is
// dereferenced.
void TwoPlayerChoiceScreen::AssignSecondController() {
  int channel = PadManager::GetNextActivePadId(0);
  if (channel == m_fe.GetController(0)->GetChannel()) {
    channel = PadManager::GetNextActivePadId(channel + 1);
  }
  if (channel >= 0) m_fe.SetController(1, PadManager::GetPad(channel));
}

void TwoPlayerChoiceScreen::AskForSecondController() {
  m_fe.m_alerts->Activate(Language::GetString(Strings::kNeedTwoControllers), Strings::kTryAgain,
                          Strings::kCancelButton, MsgBoxCallback, this);
}

void TwoPlayerChoiceScreen::MsgBoxCallback(void* data, int answer) {
  // Any other answer drops the request and leaves the player on this screen.
  if (answer != kAnswerTryAgain) return;
  auto& screen = *static_cast<TwoPlayerChoiceScreen*>(data);
  if (HaveTwoControllers()) {
    screen.m_pendingStart = true;
    screen.AssignSecondController();
  } else {
    // Asks again until there are two controllers or the player gives another answer.
    screen.AskForSecondController();
  }
}

VersusCoopScreen::VersusCoopScreen(Frontend& fe)
    : TwoPlayerChoiceScreen(fe, Strings::kVersus, Strings::kCoop) {}

void VersusCoopScreen::Update(ScreenSlot* slot) {
  // On this screen only the co-op button can raise the question, so a pending start always means a
  // team.
  if (StartIfPending(slot)) m_fe.m_gameData.m_input.m_partner = true;
  MenuScreen::Update(slot);
  HitTestColumn();
  HandleSelection(slot);
}

void VersusCoopScreen::HandleSelection(ScreenSlot* slot) {
  QOR_ASSERT_TEXT(!m_menu.Empty(), "! m_menu.Empty()");
  if (!m_menu.IsSelected()) return;

  // Rivals dance the same part; a team is the two halves of a couple, in a regular game.
  const bool versus = m_menu.GetIndex() == kVersus;
  GameInput& input = m_fe.m_gameData.m_input;
  // Set for both buttons, so that choosing co-op clears an earlier versus choice.
  GLMRGame::Versus(versus);
  input.m_partner = !versus;
  input.m_regular = !versus;
  if (versus) {
    slot->SwapTo(m_targets[kVersus]);
  } else {
    input.m_players = 2;
    StartWithTwoControllers(slot);
  }
}

void VersusCoopScreen::Render() {
  MenuScreen::Render();
  RenderBack(kDefaultPrompt);
}

AltSimScreen::AltSimScreen(Frontend& fe)
    : TwoPlayerChoiceScreen(fe, Strings::kAlternate, Strings::kSimultaneous), m_arrival(fe) {}

void AltSimScreen::OnEnter() {
  TwoPlayerChoiceScreen::OnEnter();
  m_arrival.Reset();
}

void AltSimScreen::Update(ScreenSlot* slot) {
  m_arrival.Update();
  MenuScreen::Update(slot);
  HitTestColumn();
  // During a transition neither a pending start nor a selection is handled; m_pendingStart stays
  // set and is taken up by a later update.
  if (m_fe.GetTransition().IsStarted()) return;

  StartIfPending(slot);
  if (!m_menu.IsSelected()) return;
  GameInput& input = m_fe.m_gameData.m_input;
  if (m_menu.GetIndex() == kAlternate) {
    // Taking turns is two dances for one.
    input.m_players = 1;
    slot->SwapTo(m_targets[kAlternate]);
  } else if (!m_fe.m_alerts->IsShown()) {
    input.m_players = 2;
    StartWithTwoControllers(slot);
  }
}

}  // namespace Frontend
