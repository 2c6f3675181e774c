// The layer of the screen system that moves and draws the pointers.
#pragma once

#include "frontend/menu/pointer.h"
#include "frontend/screens/framework/screen.h"

namespace Frontend {

class PointerScreen : public Screen {
 public:
  using Screen::Screen;

  void Update(ScreenSlot* /*slot*/) override { PointerUpdate(); }
  void Render() override { PointerRender(); }
};

}  // namespace Frontend
