/*
 * A thread of its own keeps the screen alive while the caller loads. Init creates the screens and
 * the thread, AddScreen queues screens, Start wakes the thread, and End waits until the current
 * screen agrees to finish. The two sides meet through flags: End sets m_bWaiting, and the thread
 * answers with m_bThreadFinished.
 */
#include "frontend/screens/loading/loading_manager.h"

#include <algorithm>

#include "engine/app/frame.h"
#include "engine/app/pad_thread.h"
#include "engine/app/reset.h"
#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "engine/time/thread.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/loading/loading_screens.h"

namespace {

constexpr uint32_t kStackSize = 0x1000;

constexpr float kHomeIconCorner = 0.1f;
constexpr float kHomeIconSeconds = 1.5f;
constexpr float kHomeIconFadeSeconds = 0.25f;

Frontend::PadRemovedScreen* ControllerAlerts() {
  return Frontend::g_FE ? Frontend::g_FE->m_padRemoved : nullptr;
}

void ShowLastFrame() {
  qorGlSync();
  ShowRecordedFrame();
}

}  // namespace

void LoadingManager::Init() {
  // AddScreen uses eLoadingScreen as an index into this store, so the order here must match that
  // enum.
  m_ScreenStore = {new BasicLoadScreen, new GameLoadScreen, new StrapReminderScreen};
  for (LoadingScreen* screen : m_ScreenStore) screen->Create();
  ClearScreens();
  m_HomeIcon = TextureManager::LoadTexture("test/nohome");
  m_LastTime = GetCurrentTime();
  m_pThread = new QorThread(kStackSize);
  m_pThread->SetFuncAndParam(ThreadFunc, nullptr);
}

void LoadingManager::ClearScreens() {
  for (LoadingScreen* screen : m_ScreenStore) {
    if (screen) screen->Init();
  }
  m_ScreenStack.fill(nullptr);
  m_CurrentScreen = 0;
}

void LoadingManager::AddScreen(eLoadingScreen screen) {
  const auto free = std::ranges::find(m_ScreenStack, nullptr);
  if (QOR_ASSERT_TEXT(free != m_ScreenStack.end(), "false")) *free = m_ScreenStore[screen];
}

void LoadingManager::Start() {
  if (m_bRunning || !m_pThread) return;
  // The flags are cleared before the thread wakes. One left over from the last load would stop it
  // from recording frames and let End return too early.
  m_bThreadFinished = m_bWaiting = false;
  m_bRunning = true;
  m_pThread->Wake();
}

void LoadingManager::End() {
  if (!m_bRunning) return;
  if (LoadingScreen* screen = CurrentScreen()) {
    screen->NotifyFinish();
    m_bWaiting = true;
    while (!m_bThreadFinished) OSYieldThread();
    m_bWaiting = false;
  }
  m_pThread->Sleep();
  m_bRunning = false;
  ShowLastFrame();
}

void LoadingManager::Pause(bool pause) {
  if (!m_bRunning) return;
  if (pause) {
    m_pThread->Sleep();
  } else {
    m_pThread->Wake();
  }
}

LoadingScreen* LoadingManager::CurrentScreen() {
  return m_CurrentScreen < kScreenCount ? m_ScreenStack[m_CurrentScreen] : nullptr;
}

// Each pass shows the frame that the last one recorded, then updates and records the next. While a
// controller alert is up the loading screen stands still, so it can't finish, and End waits until
// the alert has gone.
void LoadingManager::ThreadFunc(void* /*unused*/) {
  HonourResetRequest();
  ShowLastFrame();

  const float dt = LapSeconds(m_LastTime);
  Frontend::PadRemovedScreen* alerts = ControllerAlerts();
  if (alerts) alerts->Update(nullptr);
  if (!alerts || !alerts->IsShown()) UpdateScreen(dt);
  if (!m_bThreadFinished) RecordFrame();
}

void LoadingManager::UpdateScreen(float dt) {
  if (CurrentScreen() && CurrentScreen()->HasExpired()) ++m_CurrentScreen;
  LoadingScreen* screen = CurrentScreen();
  if (screen) screen->Update(dt);
  // Running past the last screen counts as finished too; otherwise End would wait forever for a
  // screen that expired meanwhile.
  if (m_bWaiting && (!screen || screen->CanFinish())) m_bThreadFinished = true;
}

void LoadingManager::RecordFrame() {
  qorGlClear(kClearColorWrites | kClearDepthWrites);
  qorGlStart(GetDisplayList(), GetDisplayListSize());
  if (LoadingScreen* screen = CurrentScreen()) {
    screen->Render();
  } else {
    FillScreen(kOpaqueBlack);
    qorGlColor(kOpaqueWhite);
  }
  if (Frontend::PadRemovedScreen* alerts = ControllerAlerts()) alerts->Render();
  RenderHomeIcon();
  qorGlEnd();
  CacheFlushDisplayList();
}

// Tells the player that the HOME button has been noticed, but cannot be served during a load.
void LoadingManager::RenderHomeIcon() {
  const float timer = Frontend::g_HomeMenuDeadTimer;
  if (timer <= 0.0f) return;
  // The icon fades at both ends of its 1.5 seconds: a timer of 1.4 gives 0.1 / 0.25 = 0.4, and
  // 0.125 gives 0.5. In between the result exceeds 1, as with 3 at 0.75.
  const float alpha = std::min(timer, kHomeIconSeconds - timer) / kHomeIconFadeSeconds;
  qorGlColor(WithAlpha(kOpaqueWhite, alpha));
  DrawTextureTL(m_HomeIcon, kHomeIconCorner, kHomeIconCorner);
  qorGlColor(kOpaqueWhite);
}
