// The first screen of the game: four logo videos, one after another. A skips one, + all of them.
#pragma once

#include "frontend/screens/framework/screen.h"
#include "media/video/dance_video.h"

namespace Frontend {

class IntroScreen : public Screen {
 public:
  explicit IntroScreen(Frontend& fe) : Screen(fe) {}

  void Update(ScreenSlot* slot) override;
  void Render() override;
  // It is entered while the frontend is still being built; the first update loads the videos.
  void OnEnter() override {}
  void OnExit() override;

 private:
  static constexpr int kNumVideos = 4;

  void LoadVideos();
  void StopCurrentVideo();

  dvHandle m_videos[kNumVideos] = {kNoVideo, kNoVideo, kNoVideo, kNoVideo};
  int m_current = 0;
  bool m_loaded = false;
};

}  // namespace Frontend
