/*
 * Ties one menu to the stages of its screen: the menu is disabled on entry and enabled when the
 * transition has ended, so it does not react while the screen is still moving. Each update runs
 * the base screen first and then the menu.
 */
#include "frontend/menu/menu_screen.h"

#include "engine/time/profiler.h"
#include "frontend/frontend.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/screens/layers/movie_screen.h"

namespace Frontend {
namespace {

constexpr uint32_t kProfilerColour = 0xff00;

}  // namespace

void MenuScreen::OnEnter() {
  Screen::OnEnter();
  m_menu.m_bEnabled = false;
  if (!m_fe.m_gameData.m_status.m_inDance) RequestMusicAndBackground();
}

void MenuScreen::OnEndTransition() {
  Screen::OnEndTransition();
  m_menu.m_bEnabled = true;
}

void MenuScreen::OnExit() {
  if (!m_fe.m_gameData.m_status.m_inDance) Background().UnLoadBackGround();
  Screen::OnExit();
}

void MenuScreen::Update(ScreenSlot* slot) {
  Screen::Update(slot);
  m_menu.Update();
}

void MenuScreen::HitTestColumn() { VertMenuRenderer().UpdateMenu(&m_menu, kWholeScreen); }

void MenuScreen::RenderPrompts() {
  Screen::Render();
  RenderSelect(m_iSelectPrompt);
}

void MenuScreen::Render() {
  Screen::Render();
  {
    // The inner block ends the segment before the prompt is drawn, so the timing covers the menu
    // alone.
    const ScopedProfilerSegment segment(kProfilerColour);
    m_menu.Render(0.0f, 0.0f);
  }
  RenderSelect(m_iSelectPrompt);
}

}  // namespace Frontend
