/*
 * Runs the song wheel and keeps the information bar in step with it. On each update the wheel
 * moves first, then its current song goes to the bar, and a selection stores that same song in the
 * game input before the next screen is requested.
 */
#include "frontend/screens/selection/song_select_screen.h"

#include "engine/gfx/drawing.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

constexpr float IN_FROM_RIGHT = 0.3f;
constexpr float INFO_WIDTH = 0.5f;
// The bar can slide off the screen while the wheel turns, and back in when it stops.
constexpr bool NO_SLIDE_IN = true;
constexpr int kSlideUpdates = 30;

}  // namespace

// Bases are built before members, so CarouselScreen receives a reference to a menu that does not
// exist yet; its constructor may keep the reference but not use the menu.
SongSelectScreen::SongSelectScreen(Frontend& fe, const SongDB& songs)
    : CarouselScreen(fe, m_menu,
                     {.box = {{0.0f, 0.0f}, {1.0f - IN_FROM_RIGHT, 1.0f}},
                      .radius = 0.8f,
                      .stepDegrees = 15.5f,
                      .pointableEachSide = 2,
                      .drawnEachSide = 0,
                      .arrowBox = {{0.1f, 0.0f}, {1.0f, 1.0f}},
                      .repeatRate = 0.25f}),
      m_menu(fe, songs),
      m_infoBar(fe) {}

void SongSelectScreen::OnEnter() {
  // Progress may have changed since the last visit, so the locks are read again on each entry.
  m_menu.RefreshLocks();
  CarouselScreen::OnEnter();
}

void SongSelectScreen::HandleSelection(ScreenSlot* slot) {
  // A song off the centre is only current for as long as the pointer rests on it.
  if (!m_menu.m_bFocus && !m_menu.Moving()) m_menu.SetCarouselSlot(0);
  m_menu.Update();

  const SongData* song = m_menu.Song();
  m_infoBar.SetSong(song);
  m_infoBar.Update();
  UpdateTimer();

  if (m_menu.IsSelected()) {
    m_fe.m_gameData.m_input.m_song = song;
    slot->SwapTo(m_next);
  }
}

void SongSelectScreen::UpdateTimer() {
  // While the wheel moves, the timer is set to 30 and lowered to 29 in the same update; after the
  // last such update it takes 29 more to reach 0.
  if (m_menu.Moving()) m_slideTimer = kSlideUpdates;
  if (m_slideTimer > 0) --m_slideTimer;
}

void SongSelectScreen::Render() {
  RenderTitleSprite(m_fe.m_textures.m_titles.songSelect);
  Screen::Render();
  RenderSelect(kDefaultPrompt);
  RenderBack(kDefaultPrompt);

  RenderWheel();
  if (m_showInfoBar) RenderInfoBar();
  RenderWiiArrows();
}

void SongSelectScreen::RenderInfoBar() const {
  // With NO_SLIDE_IN true the bar stays put whatever the timer holds. Otherwise a timer of 15
  // passes 15 / 30 = 0.5 to SinInterp, and the result, times INFO_WIDTH, is the shift to the
  // right.
  const float slide =
      NO_SLIDE_IN ? 0.0f : qorMath::SinInterp(static_cast<float>(m_slideTimer) / kSlideUpdates);
  const ScopedMatrix matrix;
  qorGlTranslate(slide * INFO_WIDTH, 0.0f, 0.0f);
  qorGlUpdateMatrix();
  m_infoBar.Render({{1.0f - INFO_WIDTH, 0.0f}, {1.0f, 1.0f}}, m_showPair, m_showHighScores,
                   m_showStyle);
}

}  // namespace Frontend
