/*
 * Works as a small state machine, moved on by Update. A choice leads to the controller check,
 * which goes on to the departure or stops at an alert; from the alert, Render leads back to the
 * check. The departure either fades, with the next screen swapped in at black, or swaps at once.
 * After that the screen does nothing until OnEnter resets it. The song must be set in the game
 * input before entering, because the professional lock depends on it.
 */
#include "frontend/screens/selection/difficulty_screen.h"

#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/selection/couple_column.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

// How long the music takes to fade; it is used only when leaving with the fade.
constexpr float kMusicFadeSeconds = 1.0f;

}  // namespace

DifficultyScreen::DifficultyScreen(Frontend& fe)
    : MenuScreen(fe),
      m_professionalItem(fe.m_textures, Strings::kProfessional),
      m_amateurItem(fe.m_textures, Strings::kAmateur),
      m_departure(fe) {
  // The amateur item goes first, at index 0, which SetLocks relies on.
  m_menu.Append(&m_amateurItem);
  m_menu.Append(&m_professionalItem);
}

void DifficultyScreen::OnEnter() {
  m_state = State::kChoosing;
  m_departure.Reset();
  MenuScreen::OnEnter();
  SetLocks();
}

void DifficultyScreen::SetLocks() {
  const SongData* song = m_fe.m_gameData.m_input.m_song;
  if (!QOR_ASSERT(song)) return;
  const bool locked = !m_fe.m_profile.m_professional.SongUnlocked(m_fe.m_data.m_pairSongs, *song);
  m_professionalItem.SetLock(locked);
  // The focus may still be on this item from an earlier visit, so it is moved to amateur, the item
  // at index 0.
  if (locked && m_professionalItem.m_bFocus) m_menu.SetIndex(0);
}

void DifficultyScreen::Update(ScreenSlot* slot) {
  switch (m_state) {
    case State::kChoosing:
      return UpdateChoice(slot);
    case State::kCheckControllers:
      return CheckControllers();
    case State::kGo:
      return Go(slot);
    case State::kFading:
      // Asked in each update until it reports that the swap has been made.
      if (m_departure.SnapWhenBlack(slot)) {
        // From here on the dance has the controllers watched.
        m_fe.m_padRemoved->m_bTwoPlayerWatch = false;
        m_state = State::kDone;
      }
      return;
    case State::kWaitNunchuk:
    case State::kDone:
      return;
  }
}

void DifficultyScreen::UpdateChoice(ScreenSlot* slot) {
  GameInput& input = m_fe.m_gameData.m_input;
  // The column is a temporary, made here and in Render from the same couple and flag, so that the
  // pointer is tested against the buttons as they are drawn.
  CoupleColumn(m_fe, input.m_pair, m_showPair).UpdateMenu(&m_menu);
  if (m_menu.IsSelected()) {
    input.m_professional = m_menu.m_pCurrent == &m_professionalItem;
    m_state = State::kCheckControllers;
  } else if (!m_fe.GetTransition().IsStarted()) {
    MenuScreen::Update(slot);
  }
}

void DifficultyScreen::CheckControllers() {
  // Stops at the first player without a Nunchuk. The check later starts over from player 0, so if
  // both are missing one, the alert names player 1 first and player 2 after that.
  for (int player = 0; player < m_fe.m_gameData.m_input.m_players; ++player) {
    if (m_fe.GetController(player)->HasNunchuk()) continue;
    char text[MessageBox::kTextSize];
    m_fe.m_alerts->Activate(Language::Format(text, Strings::kNunchukMissing, player + 1));
    m_awaitedPlayer = player;
    m_state = State::kWaitNunchuk;
    return;
  }
  m_state = State::kGo;
}

void DifficultyScreen::Go(ScreenSlot* slot) {
  // Both ways out set a new state, so the departure starts once per choice.
  if (m_useTransition) {
    m_departure.Start(m_next);
    MusicManager::fadeOut(kMusicFadeSeconds);
    m_state = State::kFading;
  } else {
    slot->SwapTo(m_next);
    m_state = State::kDone;
  }
  DanceSound::play(DanceSound::FE_Transition);
}

void DifficultyScreen::Render() {
  // Below an alert a screen is drawn but not updated, so the wait has to end here.
  if (m_state == State::kWaitNunchuk && m_fe.GetController(m_awaitedPlayer)->HasNunchuk()) {
    m_fe.m_alerts->Deactivate();
    m_state = State::kCheckControllers;
  }

  RenderPrompts();
  CoupleColumn(m_fe, m_fe.m_gameData.m_input.m_pair, m_showPair).Render(m_menu);
  RenderTitleSprite(m_fe.m_textures.m_titles.difficultySelect);
}

}  // namespace Frontend
