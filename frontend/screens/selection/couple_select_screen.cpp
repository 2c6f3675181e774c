/*
 * Joins the wheel of couples to the list of the selected couple's dances. Entering works out the
 * locks from the profile and the song data, then lets the shared wheel code load and start. A
 * choice resets the single player data for that couple, takes the game's song from it and moves on
 * to the next screen.
 */
#include "frontend/screens/selection/couple_select_screen.h"

#include "frontend/frontend.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

// The wheel's left and right edges; the list of dances starts at the right one.
constexpr float X1 = 0.1f;
// Also the x at which Render starts the song list, so moving it shifts the wheel and the list
// together.
constexpr float X2 = 0.58f;
constexpr float Y_OFF = 0.0f;
constexpr float ANG = 32.0f;
// Shifts the arrow box without resizing it: the wheel's box runs from 0.1 to 0.58, the arrows'
// from 0.05 to 0.53.
constexpr float LEFT_A_BIT = 0.05f;
constexpr float SONGLIST_DOWN_FROM_TOP = 0.11f;

// A couple without an entry in the song table counts as having no full set.
bool HasFullSet(const FEData& data, const PairData& pair) {
  const PairSongs* songs = data.m_pairSongs.SongsFor(pair);
  return songs && songs->Num() >= SinglePlayerData::kRounds;
}

}  // namespace

void ReportCouplesWithoutFullSet(const FEData& data) {
  for (const PairData* pair : data.m_pairs) {
    if (!HasFullSet(data, *pair)) QOR_REPORT("%s has too few songs for a set", pair->m_code);
  }
}

CharacterSelectScreen::CharacterSelectScreen(Frontend& fe)
    : CarouselScreen(fe, m_menu,
                     {.box = {{X1, Y_OFF}, {X2, 1.0f + Y_OFF}},
                      .radius = 0.73f,
                      .stepDegrees = ANG,
                      .pointableEachSide = 0,
                      .drawnEachSide = 2,
                      .arrowBox = {{X1 - LEFT_A_BIT, Y_OFF}, {X2 - LEFT_A_BIT, 1.0f + Y_OFF}},
                      .repeatRate = 0.2f}),
      m_menu(fe),
      m_songList(fe) {}

void CharacterSelectScreen::OnEnter() {
  // Done on each entry, since a dance played in between may have unlocked another couple.
  SetLocks();
  CarouselScreen::OnEnter();
  MusicManager::unpause();
}

// The amateur list decides, whichever difficulty is chosen afterwards.
bool CharacterSelectScreen::CanBeChosen(const PairData& pair) const {
  return m_fe.m_profile.m_amateur.PairUnlocked(pair) && HasFullSet(m_fe.m_data, pair);
}

void CharacterSelectScreen::SetLocks() {
  for (MenuItem& item : m_menu) {
    // The cast holds because GenerateItems appends nothing but CharacterSelectMenuItem.
    item.SetLock(!CanBeChosen(static_cast<CharacterSelectMenuItem&>(item).GetPair()));
  }
}

void CharacterSelectScreen::HandleSelection(ScreenSlot* slot) {
  m_menu.Update();
  if (!m_menu.IsSelected()) return;

  const PairData* pair = m_menu.GetSelectedPair();
  if (!QOR_ASSERT(pair)) return;
  // The order matters: the song is taken from the single player data, which must already belong to
  // the new couple.
  m_fe.m_volatileData.m_singlePlayer.Reset(pair);
  SetGameInputSongFromSinglePlayer(m_fe);
  slot->SwapTo(m_next, ScreenSlot::kBackward);
}

void CharacterSelectScreen::Render() {
  RenderWheel();
  const PairData* pair = m_menu.GetSelectedPair();
  // Follows the wheel's index, so the list changes as the wheel turns. Without a couple the rest
  // of the screen is still drawn.
  if (QOR_ASSERT(pair)) m_songList.Render(*pair, X2, SONGLIST_DOWN_FROM_TOP);
  RenderWiiArrows();

  Screen::Render();
  RenderSelect(kDefaultPrompt);
  RenderBack(kDefaultPrompt);
  RenderTitleSprite(m_fe.m_textures.m_titles.coupleSelect);
}

}  // namespace Frontend
