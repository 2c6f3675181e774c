/*
 * Runs the two pages of a paused dance in one slot: selecting Options swaps the volume page in,
 * and both follow the controller that paused. The menu does not end the pause itself. It offers
 * the wish to resume or to quit as a query, which the pause stack reads once its layers have been
 * updated.
 */
#include "frontend/screens/dance/pause_screens.h"

#include "engine/debug/assert.h"
#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/captions.h"
#include "frontend/screens/layers/message_box.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

constexpr float kSongTitleY = 0.2f;
constexpr float kSongTitleSize = 32.0f;
constexpr int kSongTitleLength = 128;

void GivePointerTo(const Frontend& fe, int controller) {
  PointerSetState(PointerStateFor(fe.m_gameData.m_input.m_players, controller));
}

}  // namespace

void PauseOptionsScreen::OnEnter() {
  VolumePage::OnEnter();
  m_menu.m_bEnabled = true;
  GivePointerTo(m_fe, m_menu.m_iController);
}

// On the way back to the menu the slot runs this before PauseScreen::OnEnter, which sets the
// pointer again, so the menu is not left without one.
void PauseOptionsScreen::OnExit() {
  VolumePage::OnExit();
  DanceSound::play(DanceSound::FE_Transition);
  PointerSetState(kPointerOff);
}

PauseScreen::PauseScreen(Frontend& fe)
    : MenuScreen(fe),
      m_resume(fe.m_textures, Strings::kResume),
      m_options(fe.m_textures, Strings::kOptions),
      m_quit(fe.m_textures, Strings::kQuit),
      m_confirmation(fe) {
  m_menu.Append(&m_resume);
  m_menu.Append(&m_options);
  m_menu.Append(&m_quit);
}

// Must run before the menu is entered, since OnEnter gives the pointer to the controller stored
// here.
void PauseScreen::SetController(int controller) {
  m_menu.m_iController = controller;
  if (QOR_ASSERT(m_optionsScreen)) m_optionsScreen->SetController(controller);
}

void PauseScreen::OnEnter() {
  MenuScreen::OnEnter();
  m_menu.SetIndex(0);
  m_menu.Update();
  GivePointerTo(m_fe, m_menu.m_iController);
  // A yes left from an earlier visit would make the next pause quit at once.
  m_quitConfirmed = false;
}

void PauseScreen::OnExit() {
  MenuScreen::OnExit();
  // After quitting, the pointer stays for the menu that comes next.
  if (!m_quitConfirmed) PointerSetState(kPointerOff);
}

void PauseScreen::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  HitTestColumn();
  HandleSelection(slot);
}

bool PauseScreen::WantsToResume() const {
  return m_menu.m_pCurrent == &m_resume && m_menu.IsSelected();
}

// Resuming is the pause stack's business.
void PauseScreen::HandleSelection(ScreenSlot* slot) {
  if (m_menu.m_pCurrent == &m_resume || !m_menu.IsSelected()) return;
  if (m_menu.m_pCurrent == &m_quit) {
    SetAlertOn();
  } else if (QOR_ASSERT(m_optionsScreen)) {
    slot->SwapTo(m_optionsScreen);
  }
}

void PauseScreen::SetAlertOn() {
  m_confirmation.AskToQuit(m_menu.m_iController, AlertCallback, this);
}

// `data` is the `this` that SetAlertOn passed. A yes is just recorded here; GameStack finds it
// through PauseStack::WantsToQuit and starts the fade.
void PauseScreen::AlertCallback(void* data, int choice) {
  auto* self = static_cast<PauseScreen*>(data);
  if (self->m_confirmation.TakeAnswer(choice)) self->m_quitConfirmed = true;
}

void PauseScreen::Render() {
  MenuScreen::Render();
  RenderTitleSprite(m_fe.m_textures.m_titles.pauseMenu);
  const SongData* song = m_fe.m_gameData.m_input.m_song;
  // Without a song the caption is left out.
  if (!song) return;
  char title[kSongTitleLength];
  QorFont::PrintText(0.0f, kSongTitleY, 0.0f, 1.0f, 0.0f, SongCaption(title, *song),
                     QorFont::Font(kSongTitleSize), QorFont::kCentreX);
}

}  // namespace Frontend
