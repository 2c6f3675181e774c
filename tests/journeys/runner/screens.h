// Finding out what the game is showing, through its ordinary accessors.
#pragma once

#include "frontend/frontend.h"

namespace journey {

// The screen in the main layer; null while the game is starting.
inline Frontend::Screen* MainScreen() {
  if (!Frontend::g_FE) return nullptr;
  return Frontend::g_FE->m_screenSystem.Slot(Frontend::ScreenSystem::kMainLayer).GetActiveScreen();
}

// The topmost screen of that class in the main layer, looking inside stacks; null without one.
template <class Kind>
Kind* FindScreen(Frontend::Screen* screen = MainScreen()) {
  auto* stack = dynamic_cast<Frontend::ScreenStack*>(screen);
  if (!stack) return dynamic_cast<Kind*>(screen);
  for (int layer = Frontend::ScreenStack::LAYERS - 1; layer >= 0; --layer) {
    if (Kind* found = FindScreen<Kind>(stack->Slot(layer).GetActiveScreen())) return found;
  }
  return nullptr;
}

}  // namespace journey
