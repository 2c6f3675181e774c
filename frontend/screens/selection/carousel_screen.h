// What the couple and song selections share: a wheel turned by the D-pad or by two arrow balls, on
// a screen that is also the way back from a dance, with the music and the background to reload.
#pragma once

#include "frontend/menu/arrows.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

class CarouselScreen : public Screen {
 public:
  void Update(ScreenSlot* slot) final;
  void OnEnter() override;
  void OnEndTransition() override { m_wheel.m_bEnabled = true; }
  void OnExit() override;

  const Menu& GetMenu() const { return m_wheel; }

 protected:
  struct Layout {
    qorMath::AABBox box;
    float radius;
    float stepDegrees;
    int pointableEachSide;
    int drawnEachSide;  // 0 for as many as are on the screen.
    qorMath::AABBox arrowBox;
    float repeatRate;
  };

  // The wheel may still be unbuilt; it is not touched before the screen is entered.
  CarouselScreen(Frontend& fe, Menu& wheel, const Layout& layout);

  // Runs in each update in which the screen takes input, after the pointer test.
  virtual void HandleSelection(ScreenSlot* slot) = 0;

  void RenderWheel() const;
  void RenderWiiArrows() { m_arrows.Render(WiiArrowBox()); }

 private:
  CircleMenuRenderer MakeRenderer() const;
  const qorMath::AABBox& WiiArrowBox() const { return m_layout.arrowBox; }
  void UpdateWiiArrows();
  void LoadMusicAndBackground();

  Menu& m_wheel;
  Layout m_layout;
  WiiArrowBalls m_arrows;
  TransitionArrival m_arrival;
};

}  // namespace Frontend
