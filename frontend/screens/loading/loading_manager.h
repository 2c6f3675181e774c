// Loading blocks the main thread, so a second thread keeps the picture moving meanwhile. Around a
// load: ClearScreens, AddScreen, Start, the load itself, End.
#pragma once

#include <array>
#include <cstdint>

#include "engine/gfx/qor_gl.h"

class LoadingScreen;
class QorThread;

enum eLoadingScreen : int {
  kLoadingBasic = 0,
  kLoadingGame = 1,  // A picture that stays until a player presses A.
  kLoadingStrapReminder = 2,
};

class LoadingManager {
 public:
  static void Init();

  static void ClearScreens();
  // The last screen of a sequence must be one that never expires.
  static void AddScreen(eLoadingScreen screen);
  static void Start();
  // Returns once the current screen agrees to finish.
  static void End();
  // Lets the disc-error screen draw instead.
  static void Pause(bool pause);

  static bool IsRunning() { return m_bRunning; }
  // Whether the load is over, and only the screen keeps the game waiting.
  static bool IsWaiting() { return m_bWaiting; }

 private:
  static constexpr int kScreenCount = 3;

  static void ThreadFunc(void* unused);
  static LoadingScreen* CurrentScreen();
  static void UpdateScreen(float dt);
  static void RecordFrame();
  static void RenderHomeIcon();

  static inline std::array<LoadingScreen*, kScreenCount> m_ScreenStore{};
  static inline std::array<LoadingScreen*, kScreenCount> m_ScreenStack{};
  static inline int m_CurrentScreen = 0;
  static inline QorThread* m_pThread = nullptr;
  static inline TextureHandle m_HomeIcon = 0;
  static inline uint32_t m_LastTime = 0;
  static inline bool m_bRunning = false;
  static inline bool m_bWaiting = false;
  static inline bool m_bThreadFinished = false;
};

// Shows one loading screen for the length of a scope.
class ScopedLoadingScreen {
 public:
  explicit ScopedLoadingScreen(eLoadingScreen screen = kLoadingBasic) {
    LoadingManager::ClearScreens();
    LoadingManager::AddScreen(screen);
    LoadingManager::Start();
  }
  ScopedLoadingScreen(const ScopedLoadingScreen&) = delete;
  ScopedLoadingScreen& operator=(const ScopedLoadingScreen&) = delete;
  ~ScopedLoadingScreen() { LoadingManager::End(); }
};
