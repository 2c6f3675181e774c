/*
 * Finds, loads or creates the save at start-up, as a state machine. SwitchState enters a state and
 * starts its work: a request to the memory card or a question to the player. The reply arrives
 * through MCCallback or MsgBoxCallback, is read according to m_state, and leads to the next
 * SwitchState. Update only starts the chain and, once it reaches kMCDone, leaves the screen. Along
 * the way m_saveEnabled in the profile records whether saving worked.
 */
#include "frontend/screens/start_up/mem_card_screen.h"

#include "engine/app/mem_card.h"
#include "engine/app/reset.h"
#include "engine/gfx/drawing.h"
#include "engine/text/language.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/pad_removed_screen.h"

namespace Frontend {
namespace {

// Added to the size of the save when the player is told how much room to make.
constexpr int kSpareBlocks = 5;

// One row for each state that waits for an answer, with the state that each button leads to.
struct Question {
  MemCardScreen::eMCStartup state;
  MemCardScreen::eMCStartup onFirstButton;
  MemCardScreen::eMCStartup onSecondButton;
};
// The buttons are not in the same order everywhere. kMCAskCreate has Yes first; the other three
// have No first, so there the first button checks the card again and the second goes on without a
// save.
constexpr Question kQuestions[] = {
    {MemCardScreen::kMCAskCreate, MemCardScreen::kMCSaving, MemCardScreen::kMCAskContinue},
    {MemCardScreen::kMCAskContinue, MemCardScreen::kMCCheckExists, MemCardScreen::kMCDone},
    {MemCardScreen::kMCNoRoom, MemCardScreen::kMCCheckExists, MemCardScreen::kMCAskContinue},
    {MemCardScreen::kMCNotEnoughSpace, MemCardScreen::kMCCheckExists,
     MemCardScreen::kMCAskContinue},
};

// Leaves m_state alone, so no further step is started.
void ReportUnexpected() { QOR_ASSERT(false); }

// The save service's prompt stays up for good; there is nothing left to point at.
void HandleCorruptFlash() { PointerSetState(kPointerOff); }

}  // namespace

void MemCardScreen::OnEnter() {
  MessageBox::OnEnter();
  // Not undone in OnExit, so the watch for removed pads stays on from here.
  m_fe.m_padRemoved->m_bEnabled = true;
  PointerSetState(kPointerPlayer1);
}

void MemCardScreen::OnExit() {
  PointerSetState(kPointerOff);
  MessageBox::OnExit();
}

void MemCardScreen::Update(ScreenSlot* slot) {
  if (m_state == kMCStart) {
    SwitchState(kMCCheckExists);
  } else if (m_state == kMCDone) {
    slot->SnapTo(m_next);
    // kMCFinished does nothing, so the next screen is requested only once even if Update runs
    // again.
    SwitchState(kMCFinished);
  }
  MessageBox::Update(slot);
}

void MemCardScreen::Render() {
  FillScreen(BLACK);
  qorGlColor(WHITE);
  MessageBox::Render();
}

void MemCardScreen::SwitchState(eMCStartup state) {
  using Language::GetString;
  // Set before any request or question is started, because the handlers use m_state to tell what
  // is being answered.
  m_state = state;
  switch (state) {
    case kMCCheckExists:
      Activate(GetString(Strings::kCheckingSaveData));
      return MemCard::Exists(MCCallback, this);
    // Both states ask for the size of the save, but differ in what follows: kMCSizeNew goes on to
    // check the space, kMCSizeOther to report that there is no room.
    case kMCSizeNew:
    case kMCSizeOther:
      return MemCard::GetSize(MCCallback, this);
    case kMCCheckSpace:
      return MemCard::CheckSpace(MCCallback, this);
    case kMCAskCreate:
      return Activate(GetString(Strings::kAskCreateSave), Strings::kYes, Strings::kNo,
                      MsgBoxCallback, this);
    case kMCSaving:
      return MemCard::Save(MCCallback, this);
    case kMCAskContinue:
      return Activate(GetString(Strings::kAskContinueUnsaved), Strings::kNo, Strings::kYes,
                      MsgBoxCallback, this);
    case kMCNoRoom:
      return AskToGoOnWithoutRoom(Strings::kNoRoomForSave);
    case kMCNotEnoughSpace:
      return AskToGoOnWithoutRoom(Strings::kNotEnoughSpaceForSave);
    case kMCLoading:
      // Takes down the "checking" message that kMCCheckExists put up.
      Deactivate();
      return MemCard::Load(MCCallback, this);
    // Nothing to request here: Update moves on from kMCStart and kMCDone, and kMCFinished is the
    // end.
    case kMCStart:
    case kMCDone:
    case kMCFinished:
      return;
  }
  // Each case above returns, so this is reached only by a value that has none.
  ReportUnexpected();
}

// m_saveSize must be known by now; both states that lead here come after a size request. For a
// save of 3 blocks the player is told 8, though the space check itself asks for just 3.
void MemCardScreen::AskToGoOnWithoutRoom(int message) {
  char text[kTextSize];
  Activate(Language::Format(text, message, m_saveSize + kSpareBlocks), Strings::kNo, Strings::kYes,
           MsgBoxCallback, this);
}

void MemCardScreen::MsgBoxCallback(void* data, int choice) {
  static_cast<MemCardScreen*>(data)->HandleAnswer(choice);
}

void MemCardScreen::HandleAnswer(int choice) {
  for (const Question& question : kQuestions) {
    if (question.state == m_state) {
      // Choice 0 is the first button; any other value counts as the second.
      return SwitchState(choice == 0 ? question.onFirstButton : question.onSecondButton);
    }
  }
  ReportUnexpected();
}

void MemCardScreen::MCCallback(void* data, qorMC::eMCError result, int value) {
  static_cast<MemCardScreen*>(data)->HandleResult(result, value);
}

void MemCardScreen::HandleResult(qorMC::eMCError result, int value) {
  switch (m_state) {
    case kMCCheckExists:
      return HandleExistsResult(result);
    case kMCSizeNew:
    case kMCSizeOther:
      m_saveSize = value;
      // m_state still holds the state that asked, which is how the two size requests are told
      // apart.
      return SwitchState(m_state == kMCSizeNew ? kMCCheckSpace : kMCNoRoom);
    case kMCCheckSpace:
      return HandleSpaceResult(result, value);
    case kMCSaving:
      return HandleSaveResult(result);
    case kMCLoading:
      return HandleLoadResult(result);
    default:
      return ReportUnexpected();
  }
}

void MemCardScreen::HandleExistsResult(qorMC::eMCError result) {
  switch (result) {
    case qorMC::kMCError_None:
      return SwitchState(kMCLoading);
    case qorMC::kMCError_NotFound:
      return SwitchState(kMCSizeNew);
    case qorMC::kMCError_OtherData:
      return SwitchState(kMCSizeOther);
    case qorMC::kMCError_Failed:
      // Goes straight to the question, without measuring the save or the free space.
      return SwitchState(kMCAskCreate);
    case qorMC::kMCError_Corrupt:
      // Starts no new state, so the sequence stops here.
      return HandleCorruptFlash();
    default:
      return ReportUnexpected();
  }
}

void MemCardScreen::HandleSpaceResult(qorMC::eMCError result, int freeSpace) {
  switch (result) {
    case qorMC::kMCError_None:
      // An exact fit is enough: a save of 3 blocks with 3 free leads to the offer to create it,
      // with 2 free to kMCNotEnoughSpace.
      return SwitchState(freeSpace >= m_saveSize ? kMCAskCreate : kMCNotEnoughSpace);
    case qorMC::kMCError_OtherData:
      return SwitchState(kMCNoRoom);
    case qorMC::kMCError_Failed:
      return SwitchState(kMCAskCreate);
    default:
      return ReportUnexpected();
  }
}

void MemCardScreen::HandleSaveResult(qorMC::eMCError result) {
  switch (result) {
    case qorMC::kMCError_None:
      // Saving is turned on only after a write or a load has succeeded.
      m_fe.m_profile.m_saveEnabled = true;
      return SwitchState(kMCDone);
    case qorMC::kMCError_NoSpaceContinue:
      // The player goes on without a save, so m_saveEnabled is left as it was.
      return SwitchState(kMCDone);
    case qorMC::kMCError_NoSpaceQuit:
      glmrReset(kResetSystemMenu);
    case qorMC::kMCError_Corrupt:
      return HandleCorruptFlash();
    default:
      // Other failures let the player choose between another check of the card and going on
      // unsaved.
      return SwitchState(kMCAskContinue);
  }
}

void MemCardScreen::HandleLoadResult(qorMC::eMCError result) {
  switch (result) {
    case qorMC::kMCError_Deleted:
      // With the file gone there is nothing to load, so a new one is offered.
      return SwitchState(kMCAskCreate);
    case qorMC::kMCError_Corrupt:
      return HandleCorruptFlash();
    default:
      // After a failed load, no screen may offer to write the blank profile over the file.
      m_fe.m_profile.m_saveEnabled = result == qorMC::kMCError_None;
      // A failed load also ends here: the game goes on, with saving off.
      return SwitchState(kMCDone);
  }
}

}  // namespace Frontend
