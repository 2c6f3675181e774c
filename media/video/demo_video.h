// The attract video, which covers the main menu once nobody has touched the controller for a while.
#pragma once

#include "media/video/dance_video.h"

namespace Frontend {
struct GameData;
}

class DemoVideo {
 public:
  // Loads the video for the whole run.
  static void Initialise(const Frontend::GameData& game);
  static void Reset();
  static void Update();
  static void Render();

  static bool InDemo() { return m_playing; }
  // Whether player 1 has moved the pointer since the last call, or pressed a button.
  static bool CheckForInput();

 private:
  static constexpr float kIdleSeconds = 30.0f;

  static void RestartCount();
  static void Stop();

  static inline dvHandle m_demoDVHandle = kNoVideo;
  static inline bool m_playing = false;
  static inline float m_timeSinceInput = 0;
  static inline float m_playDemoTime = kIdleSeconds;
  static inline float m_pointerX = 0;
  static inline float m_pointerY = 0;
  static inline const Frontend::GameData* m_pFE = nullptr;  // No input counts before it is set.
};
