/*
 * Runs a menu of four items. Audio and credits swap screens at once, while load and save first ask
 * in the alerts box and act only when its callback reports a yes. m_pending carries the chosen
 * action from the question to the answer.
 */
#include "frontend/screens/system/options_screen.h"

#include "engine/app/mem_card.h"
#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/save_result.h"

namespace Frontend {
namespace {

constexpr int kAnswerYes = 0;

// A load replaces the switch too, and the very first save was written while it was still off.
void KeepSavingEnabled(void* profile, qorMC::eMCError /*result*/, int /*value*/) {
  // The pointer is the profile that MsgBoxCallback hands to MemCard::Load. The result is ignored,
  // so the switch goes back on after a failed load as well.
  static_cast<Profile*>(profile)->m_saveEnabled = true;
}

}  // namespace

void AudioOptionsScreen::Accept(ScreenSlot* slot) { slot->SwapTo(m_returnScreen); }

OptionsScreen::OptionsScreen(Frontend& fe)
    : MenuScreen(fe),
      m_audioItem(fe.m_textures, Strings::kAudioOptions),
      m_loadItem(fe.m_textures, Strings::kLoadGame),
      m_saveItem(fe.m_textures, Strings::kSaveGame),
      m_creditsItem(fe.m_textures, Strings::kCredits),
      m_audioOptions(fe) {
  m_audioOptions.SetBack(this);
  for (MenuItem* item : {&m_audioItem, &m_loadItem, &m_saveItem, &m_creditsItem}) {
    m_menu.Append(item);
  }
  // The menu opens on its last item, the credits, at index 3 of 4.
  m_menu.SetIndex(m_menu.m_iCount - 1);
}

void OptionsScreen::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  HitTestColumn();
  // Everything below runs only in an update in which an item is picked.
  if (!m_menu.IsSelected()) return;

  const MenuItem* chosen = m_menu.m_pCurrent;
  if (chosen == &m_audioItem) {
    slot->SwapTo(&m_audioOptions);
  } else if (chosen == &m_loadItem) {
    Confirm(Pending::kLoad, Strings::kConfirmLoad);
  } else if (chosen == &m_saveItem) {
    Confirm(Pending::kSave, Strings::kConfirmSave);
  } else {
    slot->SwapTo(m_credits);
  }
}

void OptionsScreen::Confirm(Pending action, int question) {
  m_pending = action;
  m_fe.m_alerts->Activate(Language::GetString(question), Strings::kYes, Strings::kNo,
                          MsgBoxCallback, this);
}

void OptionsScreen::MsgBoxCallback(void* data, int choice) {
  static_cast<OptionsScreen*>(data)->MsgBoxCallback(choice);
}

void OptionsScreen::MsgBoxCallback(int choice) {
  if (!QOR_ASSERT_TEXT(m_pending != Pending::kNone, "false") || choice != kAnswerYes) return;

  // This comes before either action, so the switch is already on when SaveProfile runs.
  m_fe.m_profile.m_saveEnabled = true;
  if (m_pending == Pending::kSave) {
    SaveProfile();
  } else {
    MemCard::Load(KeepSavingEnabled, &m_fe.m_profile);
  }
}

void OptionsScreen::Render() {
  MenuScreen::Render();
  RenderTitleSprite(m_fe.m_textures.m_titles.options);
}

}  // namespace Frontend
