// The outermost stack of screens, with its fixed layers.
#pragma once

#include "frontend/screens/framework/screen_stack.h"

namespace Frontend {

class MovieScreen;
class TransitionScreen;

class ScreenSystem : public ScreenStack {
 public:
  enum Layer {
    kBackgroundLayer,
    kMainLayer,
    kAlertsLayer,
    kPadRemovedLayer,
    kPointerLayer,
    kTransitionLayer,
    kHomeMenuLayer,
    kDebugLayer,
  };

  // Builds every screen of the game, then the layers.
  explicit ScreenSystem(Frontend& fe);

  using ScreenStack::Update;
  void Update() { Update(nullptr); }

  // Both are null while the flow's screens are being built.
  TransitionScreen* GetTransition() const { return m_transition; }
  MovieScreen* GetBackgroundMovie() const { return m_backgroundMovie; }
  // Whether any layer, or any layer of the pause stack, is changing screens.
  bool GetTransitioning() const;

 private:
  void InitBGLayer();
  void InitMainLayer(Screen* firstScreen);
  void InitAlerts();
  void InitPadRemoved();
  void InitPointer();
  void InitTransistion();
  void InitHomeMenu();
  void InitDebug();

  MovieScreen* m_backgroundMovie = nullptr;
  TransitionScreen* m_transition = nullptr;
};

}  // namespace Frontend
