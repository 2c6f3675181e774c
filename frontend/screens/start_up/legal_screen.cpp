#include "frontend/screens/start_up/legal_screen.h"

#include "engine/gfx/drawing.h"
#include "engine/time/timer.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/loading/loading_manager.h"

namespace Frontend {

void LegalScreen::OnEnter() {
  // Without the logo videos this is the first screen, and the start-up loading is still shown.
  LoadingManager::End();
  Screen::OnEnter();
  m_countdown = DURATION;
}

void LegalScreen::Update(ScreenSlot* slot) {
  m_countdown -= GetPrevFrameTime();
  if (m_countdown < 0.0f) slot->SnapTo(m_next);
}

void LegalScreen::Render() {
  FillScreen(BLACK);
  DrawTextureC(m_fe.m_textures.m_legal, 0.5f, 0.5f);
}

void LegalScreen::OnExit() {
  Background().LoadBackGround();
  Screen::OnExit();
}

}  // namespace Frontend
