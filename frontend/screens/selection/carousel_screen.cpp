/*
 * Entering disables the wheel, requests the music and background, and starts the D-pad repeat; the
 * wheel is enabled again when the transition ends. An update then goes through the arrival check,
 * the pointer test and the derived screen's HandleSelection, in that order. A renderer is rebuilt
 * from the layout both for testing and for drawing, so the two agree on where the items are.
 */
#include "frontend/screens/selection/carousel_screen.h"

#include <optional>

#include "engine/gfx/qor_gl.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/loading/loading_manager.h"

namespace Frontend {
namespace {

constexpr qorMath::vector3 kArrowOffset{0.0f, 0.2f};

}  // namespace

CarouselScreen::CarouselScreen(Frontend& fe, Menu& wheel, const Layout& layout)
    : Screen(fe), m_wheel(wheel), m_layout(layout), m_arrows(fe, wheel), m_arrival(fe) {}

void CarouselScreen::OnEnter() {
  m_arrival.Reset();
  m_wheel.m_bEnabled = false;
  // A dance may have left the pointers off, or player 2's in charge.
  PointerSetState(PointerStateFor(m_fe.m_gameData.m_input.m_players));

  StartCarouselRepeat(*m_fe.GetController(0), m_layout.repeatRate);

  LoadMusicAndBackground();
}

void CarouselScreen::LoadMusicAndBackground() {
  std::optional<ScopedLoadingScreen> loading;
  // The optional keeps the loading screen up until this function returns. None is made if one is
  // already running or the background is still loaded.
  if (!LoadingManager::IsRunning() && !Background().IsLoaded()) loading.emplace();
  RequestMusicAndBackground();
  // The layer would act on the request later in the frame, when the loading screen has gone.
  Background().Update(nullptr);
}

void CarouselScreen::OnExit() {
  Background().UnLoadBackGround();
  StopCarouselRepeat(*m_fe.GetController(0));
}

CircleMenuRenderer CarouselScreen::MakeRenderer() const {
  CircleMenuRenderer renderer(m_layout.radius, StepAngle(m_layout.stepDegrees), 0.0f);
  renderer.SetSideLimit(m_layout.drawnEachSide);
  return renderer;
}

void CarouselScreen::Update(ScreenSlot* slot) {
  // Until the arrival is over the wheel gets no input, but the arrows below are still updated.
  if (m_arrival.Update()) {
    Screen::Update(slot);
    MakeRenderer().UpdateMenu(&m_wheel, m_layout.box, m_layout.pointableEachSide);
    HandleSelection(slot);
  }
  UpdateWiiArrows();
}

void CarouselScreen::UpdateWiiArrows() {
  m_arrows.m_offset = kArrowOffset;
  m_arrows.Update(WiiArrowBox());
}

void CarouselScreen::RenderWheel() const {
  // Put back afterwards, so that bits changed while drawing the wheel do not carry over to the
  // arrows, text and sprites drawn next.
  const uint32_t enableBits = qorGlGetEnableBits();
  MakeRenderer().Render(m_wheel, m_layout.box);
  qorGlSetEnableBits(enableBits);
}

}  // namespace Frontend
