/*
 * Samples the controllers on a thread of its own and turns a press of HOME into a request that the
 * Home menu must take up in time. The request itself is a flag in the menu, while the timers here
 * decide when it lapses.
 */
#include "engine/app/pad_thread.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/input/pad_manager.h"
#include "engine/time/thread.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/home_menu_screen.h"

namespace Frontend {

QorThread* g_pPadThread = nullptr;
uint32_t g_LastTime = 0;
float g_HomeMenuLifeTimer = 0.0f;
float g_HomeMenuDeadTimer = 0.0f;

namespace {

constexpr uint32_t kStackSize = 4096;
constexpr float kRequestLife = 0.3f;
constexpr float kDeadTime = 1.0f;

bool HomePressed() {
  return std::ranges::any_of(qorIO::g_gamePad, [](const qorIO::Pad* pad) {
    return pad->IsPressed(qorIO::Pad::kButtonHome);
  });
}

void RequestHomeMenu(HomeMenuScreen& menu) {
  if (menu.m_bShown) return;
  // Where the menu is not allowed, no request is made but the timer still starts, so the press
  // lapses like any other.
  if (menu.m_bHomeAllowed) menu.m_bOpenRequest = true;
  g_HomeMenuLifeTimer = kRequestLife;
}

// A request that is not taken up soon, during a load say, must not open the menu long afterwards.
// True when it lapses.
bool AgeRequest(HomeMenuScreen& menu, float dt) {
  if (g_HomeMenuLifeTimer <= 0.0f) return false;
  if (menu.m_bShown) {
    g_HomeMenuLifeTimer = 0.0f;
    return false;
  }
  // The tick of the press counts too: at 60 ticks a second, 0.3 seconds run out after about 18.
  g_HomeMenuLifeTimer -= dt;
  if (g_HomeMenuLifeTimer > 0.0f) return false;
  menu.m_bOpenRequest = false;
  return true;
}

}  // namespace

void CreatePadThread() {
  g_pPadThread = new QorThread(kStackSize);
  if (!QOR_ASSERT(g_pPadThread)) return;
  g_pPadThread->SetFuncAndParam(UpdatePadThread, nullptr);
  g_pPadThread->Wake();
}

void UpdatePadThread(void* /*unused*/) {
  const float dt = LapSeconds(g_LastTime);
  qorIO::PadManager::Update(dt);

  // Zero means that the timer is not running. A press or a lapse adds the first step below, and
  // from then on it counts by itself until it reaches one second.
  if (g_HomeMenuDeadTimer > 0.0f) {
    g_HomeMenuDeadTimer += dt;
    if (g_HomeMenuDeadTimer >= kDeadTime) g_HomeMenuDeadTimer = 0.0f;
  }

  // The thread starts before the frontend is loaded, so there may be no menu yet.
  HomeMenuScreen* menu = g_FE ? g_FE->m_homeMenu : nullptr;
  const bool pressed = HomePressed();
  if (pressed && menu) RequestHomeMenu(*menu);
  const bool lapsed = menu && AgeRequest(*menu, dt);
  if (pressed || lapsed) g_HomeMenuDeadTimer += dt;
}

}  // namespace Frontend
