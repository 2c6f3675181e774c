/*
 * Waits for + from an active controller, then pauses the video, the crowd and the particles and
 * opens the menu in slot 0. m_controller is both the owner of the pause and the paused flag: while
 * it is kNobody the stack draws nothing and lets the dance below update. Resuming undoes the stops
 * and leaves a notice, which GameStack passes on to the game at its next update.
 */
#include "frontend/screens/dance/pause_stack.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/input/pad_manager.h"
#include "engine/particles/particle_manager.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/menu/swipe_effect.h"
#include "frontend/screens/dance/game_screen.h"
#include "media/sound/crowd_manager.h"
#include "media/video/game_video.h"

namespace Frontend {
namespace {

using qorIO::Pad;
using qorIO::PadManager;

constexpr float kVeilAlpha = 0.8f;

bool PressedStart(int channel) {
  return PadManager::GetPad(channel)->IsPressed(Pad::kButtonPlus, Pad::kOnlyThisButton);
}

}  // namespace

PauseStack::PauseStack(Frontend& fe)
    : ScreenStack(fe), m_input(fe.m_gameData.m_input), m_optionsScreen(fe), m_pauseScreen(fe) {
  m_pauseScreen.SetOptionsScreen(&m_optionsScreen);
  m_optionsScreen.SetBack(&m_pauseScreen);
  if (QOR_ASSERT(g_SwipeEffectParticleSet)) {
    // Options is swapped into the same slot as the menu, so one effect serves both pages.
    Slot(0).SetSwipe(new SwipeEffect(fe, *g_SwipeEffectParticleSet));
  }
}

void PauseStack::OnEnter() {
  ScreenStack::OnEnter();
  m_controller = kNobody;
  m_fe.m_pauseStack = this;
  m_notifyUnPaused = false;
}

void PauseStack::OnExit() {
  ScreenStack::OnExit();
  GameVideo::End();
  // Restarts the crowd and the particles if the dance is left while paused, as it is on quitting.
  Deactivate();
  m_fe.m_pauseStack = nullptr;
}

void PauseStack::Update(ScreenSlot* slot) {
  if (!IsPaused()) {
    ActivateOnStartPress();
    // Returning here keeps the press of + that opened the pause from closing it in the same
    // update.
    return;
  }
  ScreenStack::Update(slot);
  if (m_pauseScreen.WantsToResume()) Deactivate();
  DeactivateOnStartPress();
}

void PauseStack::ActivateOnStartPress() {
  int channel = -1;
  for (int player = 0; player < m_input.m_players; ++player) {
    // The search goes on after the last pad found: it starts at 0, and if that yields 2, the next
    // one starts at 3.
    channel = PadManager::GetNextActivePadId(channel + 1);
    if (channel < 0 || channel >= Frontend::MAX_CONTROLLERS) return;
    if (PressedStart(channel)) Activate(channel);
  }
}

void PauseStack::DeactivateOnStartPress() {
  if (IsPaused() && PressedStart(m_controller)) Deactivate();
}

void PauseStack::Activate(int controller) {
  if (IsPaused() || ms_locked) return;
  GameVideo::Pause(true);
  CrowdManager::pause();
  qorParticleMgr::m_bPaused = true;
  m_controller = controller;
  PointerSetState(PointerStateFor(m_input.m_players, controller));
  m_pauseScreen.SetController(controller);

  QOR_ASSERT_TEXT(Depth() == 0, "d == 0");
  AddLayer(&m_pauseScreen);
  QOR_ASSERT_TEXT(Depth() == 1, "d == 1");
}

void PauseStack::Deactivate() {
  if (!IsPaused()) return;
  CrowdManager::unpause();
  qorParticleMgr::m_bPaused = false;
  GameVideo::Pause(false);
  m_controller = kNobody;
  m_notifyUnPaused = true;
  while (Depth() > 0) PopLayer();
}

void PauseStack::PassOnResume(GameScreen& game) {
  if (!GetNotifyUnPaused()) return;
  game.NotifyPaused();
  SetNotifyUnPaused(false);
}

// The menu's yes stays set until the menu is entered again, so it counts only while paused with
// the menu on show.
bool PauseStack::WantsToQuit() const {
  return IsPaused() && Slot(0).GetActiveScreen() == &m_pauseScreen && m_pauseScreen.WantsToQuit();
}

void PauseStack::Render() {
  if (!IsPaused()) return;
  RenderAlphaQuad();
  ScreenStack::Render();
}

void PauseStack::RenderAlphaQuad() { FillScreen(WithAlpha(kOpaqueBlack, kVeilAlpha)); }

}  // namespace Frontend
