/*
 * Builds the outermost stack: first the game's screens, then eight fixed layers from the
 * background up to the debug screen. Later layers cover earlier ones, so the fade hides the menus,
 * the alerts and the pointer but not the home menu. Layers that other code needs, such as the
 * alert box, are handed over through Frontend as they are made.
 */
#include "frontend/screens/framework/screen_system.h"

#include "engine/debug/assert.h"
#include "engine/save/save_service.h"
#include "frontend/frontend.h"
#include "frontend/menu/swipe_effect.h"
#include "frontend/screens/layers/debug_screen.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/layers/pointer_screen.h"
#include "frontend/screens/screen_flow.h"
#include "media/judges/judge_comments.h"
#include "media/judges/judge_scores.h"
#include "media/video/dance_video.h"
#include "media/video/demo_video.h"
#include "media/video/game_video.h"

namespace Frontend {

ScreenSystem::ScreenSystem(Frontend& fe) : ScreenStack(fe) {
  // The background and the fade do not exist yet, so the constructors of the screens built here
  // must not use them. `flow` ends with this constructor, but its first screen stays in the main
  // layer and must outlive it.
  const ScreenFlow flow(fe);
  JudgeComments::Initialise(fe.m_gameData);
  JudgeScores::Initialise(fe.m_gameData);
  GameVideo::Initialise();
  DemoVideo::Initialise(fe.m_gameData);

  // Each call takes the next free slot, so this order must match the Layer enum: the main layer is
  // the second call and lands in slot 1.
  InitBGLayer();
  InitMainLayer(flow.GetFirstScreen());
  InitAlerts();
  InitPadRemoved();
  InitPointer();
  InitTransistion();
  InitHomeMenu();
  InitDebug();
}

bool ScreenSystem::GetTransitioning() const {
  // The pause stack's slots lie inside the dance's screen, not among the ones here, and PauseStack
  // clears the pointer when it is left.
  return GetSlotTransitioning() || (m_fe.m_pauseStack && m_fe.m_pauseStack->GetSlotTransitioning());
}

void ScreenSystem::InitBGLayer() {
  char name[256] = "bkgAnim.bik";
  DanceVideo::VideoPlatformCheck(name);
  m_backgroundMovie = new MovieScreen(m_fe, name);
  m_backgroundMovie->SetRect(0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  AddLayer(m_backgroundMovie);
}

void ScreenSystem::InitMainLayer(Screen* firstScreen) {
  AddLayer(firstScreen);
  if (QOR_ASSERT(g_SwipeEffectParticleSet)) {
    Slot(Depth() - 1).SetSwipe(new SwipeEffect(m_fe, *g_SwipeEffectParticleSet));
  }
}

void ScreenSystem::InitAlerts() {
  m_fe.m_alerts = new MessageBox(m_fe);
  // Comes after the box is built, since the callback is given the box as its data.
  qorMC::SetMsgCallback(MessageBox::Activate, m_fe.m_alerts);
  AddLayer(m_fe.m_alerts);
}

void ScreenSystem::InitPadRemoved() {
  m_fe.m_padRemoved = new PadRemovedScreen(m_fe);
  AddLayer(m_fe.m_padRemoved);
}

void ScreenSystem::InitPointer() { AddLayer(new PointerScreen(m_fe)); }

void ScreenSystem::InitTransistion() {
  m_transition = new TransitionScreen(m_fe);
  m_transition->SetRect(0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
  AddLayer(m_transition);
}

void ScreenSystem::InitHomeMenu() {
  m_fe.m_homeMenu = new HomeMenuScreen(m_fe);
  AddLayer(m_fe.m_homeMenu);
}

void ScreenSystem::InitDebug() { AddLayer(new DebugScreen(m_fe)); }

}  // namespace Frontend
