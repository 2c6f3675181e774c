/*
 * Lets one player work a slider, and puts the old volume back if the change is discarded. OnEnter
 * notes the starting value; B after a change asks a question, and its answer arrives by callback,
 * where there is no slot to swap. The callback therefore only raises m_leaveRequested, and the
 * next Update does the wipe.
 */
#include "frontend/screens/system/volume_page.h"

#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/message_box.h"

namespace Frontend {
namespace {

using qorIO::Pad;

constexpr float kHelpSize = 24.0f;
constexpr float kHelpX = 0.15f;
constexpr float kHelpY = 0.2f;
constexpr float kHelpWidth = 0.7f;

}  // namespace

VolumePage::VolumePage(Frontend& fe) : MenuScreen(fe), m_slider(fe), m_confirmation(fe) {
  m_menu.Append(&m_slider);
}

// The menu and the slider each hold a controller number, and the two must agree.
void VolumePage::SetController(int controller) {
  m_menu.m_iController = controller;
  m_slider.SetController(controller);
}

void VolumePage::OnEnter() {
  MenuScreen::OnEnter();
  m_volumeOnEntry = m_slider.Value();
  // Without this, a change from an earlier visit would make B ask its question straight away.
  m_slider.ClearChanges();
  m_leaveRequested = false;
  m_leaving = false;
  m_menu.SetIndex(0);
  // No pointer test ever takes the focus away, so the slider works wherever the pointer is.
  m_menu.m_bFocus = true;
}

void VolumePage::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  if (m_leaveRequested) {
    // m_leaving stays set until the next OnEnter, so the pointer is locked in each Render for the
    // whole wipe.
    WipeBack(slot);
    m_leaving = true;
    m_leaveRequested = false;
  }
  HandleControls(slot);
}

void VolumePage::WipeBack(ScreenSlot* slot) { slot->SwapTo(m_returnScreen, ScreenSlot::kBackward); }

void VolumePage::HandleControls(ScreenSlot* slot) {
  const Pad* pad = m_fe.GetController(m_menu.m_iController);
  if (pad->IsPressed(Pad::kButtonB, Pad::kOnlyThisButton)) {
    if (m_slider.HasChanged()) {
      SetAlertOn();
    } else {
      LeaveUnchanged(slot);
    }
  } else if (pad->IsPressed(Pad::kButtonA, Pad::kOnlyThisButton) && !m_slider.IsOverArrow()) {
    Accept(slot);
  }
}

void VolumePage::SetAlertOn() {
  m_confirmation.Ask(Strings::kConfirmDiscardVolume, m_menu.m_iController, AlertCallback, this);
}

void VolumePage::AlertCallback(void* data, int choice) {
  static_cast<VolumePage*>(data)->HandleAlertChoice(choice);
}

void VolumePage::HandleAlertChoice(int choice) {
  // Any answer that the confirmation does not take leaves the volume and the page as they are.
  if (!m_confirmation.TakeAnswer(choice)) return;
  m_slider.SetValue(m_volumeOnEntry);
  RequestLeave();
}

void VolumePage::SetSelectPrompt() {
  m_iSelectPrompt = m_slider.IsOverArrow() ? Strings::kSelect : Strings::kConfirm;
}

void VolumePage::Render() {
  // The slider tests the pointer as it draws, and must not buzz the remote from behind the
  // question or the wipe.
  if (m_fe.m_alerts->IsShown() || m_leaving) PointerLockObject(true);

  SetSelectPrompt();
  MenuScreen::Render();
  RenderBack(m_slider.HasChanged() ? Strings::kCancel : Strings::kBack);
  Language::PrintText(kHelpX, kHelpY, 0.0f, kHelpWidth, 0.0f, Strings::kVolumeHelp,
                      QorFont::Font(kHelpSize), QorFont::kCentreX);

  // The lock is not this page's own, so it is released before others draw.
  PointerLockObject(false);
}

}  // namespace Frontend
