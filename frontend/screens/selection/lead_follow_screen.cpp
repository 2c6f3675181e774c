/*
 * Finds the couple from the song already set in the game input, offers its two dancers, and writes
 * the couple and the chosen part back to that input. OnEnter fixes the couple and the button
 * texts, so the training mode must be set before the screen is entered.
 */
#include "frontend/screens/selection/lead_follow_screen.h"

#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/screens/selection/couple_column.h"

namespace Frontend {

LeadFollowScreen::LeadFollowScreen(Frontend& fe)
    : MenuScreen(fe),
      m_couple(fe),
      m_leadItem(fe.m_textures, Strings::kLeadPart),
      m_followItem(fe.m_textures, Strings::kFollowPart) {
  // Lead first, follow second; Update compares against the items themselves, not their index.
  m_menu.Append(&m_leadItem);
  m_menu.Append(&m_followItem);
}

const PairData* LeadFollowScreen::GetPairData() const {
  const SongData* song = m_fe.m_gameData.m_input.m_song;
  return QOR_ASSERT(song) ? m_fe.m_data.m_pairSongs.PairFor(*song) : nullptr;
}

void LeadFollowScreen::OnEnter() {
  MenuScreen::OnEnter();
  const PairData* pair = GetPairData();
  m_couple.SetFocus(true);
  // The buttons below already carry the dancers' names.
  m_couple.ShowNames(false);
  m_couple.SetPair(pair);
  SetButtonText(pair);
}

void LeadFollowScreen::SetButtonText(const PairData* pair) {
  // The keys are set again each time, because the buttons may still hold names from an earlier
  // visit.
  if (m_trainingMode || !pair) {
    m_leadItem.SetTextKey(Strings::kLeadPart);
    m_followItem.SetTextKey(Strings::kFollowPart);
  } else {
    m_leadItem.SetText(pair->Male().m_fullName);
    m_followItem.SetText(pair->Female().m_fullName);
  }
}

void LeadFollowScreen::Update(ScreenSlot* slot) {
  // The pointer test comes before the menu's own update, so a press applies to the button pointed
  // at now.
  CoupleColumn(m_fe, m_couple.GetPair(), !m_trainingMode).UpdateMenu(&m_menu);
  MenuScreen::Update(slot);
  m_couple.Update();
  if (!m_menu.IsSelected()) return;

  GameInput& input = m_fe.m_gameData.m_input;
  // Set in training too, where the couple is found but not shown; null if the song has none.
  input.m_pair = m_couple.GetPair();
  input.m_male = m_menu.m_pCurrent == &m_leadItem;
  slot->SwapTo(m_next);
}

void LeadFollowScreen::Render() {
  RenderPrompts();
  RenderTitleSprite(m_fe.m_textures.m_titles.dancerSelect);
  CoupleColumn(m_fe, m_couple.GetPair(), !m_trainingMode).Render(m_menu);
}

}  // namespace Frontend
