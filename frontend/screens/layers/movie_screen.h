// The bottom layer: the looping video behind the menus. It is loaded only while a screen wants it,
// to leave its memory to other videos, and a still picture stands in for it meanwhile.
#pragma once

#include <cstdint>

#include "frontend/screens/framework/screen.h"

namespace Frontend {

class MovieScreen : public Screen {
 public:
  // `name` is the video's platform name within the folder of miscellaneous videos.
  MovieScreen(Frontend& fe, const char* name);

  void SetRect(float x, float y, float width, float height, float depth);

  // Both take effect at the layer's next update, where loading wins over unloading. Loading is
  // refused while a temporary video is open.
  void LoadBackGround();
  void UnLoadBackGround() { m_bUnloadRequested = true; }
  bool IsLoaded() const { return m_bLoaded; }

  void PlayMovie(bool play);
  bool IsPlaying() const { return m_bPlaying; }

  // Both are -1 until the first load.
  int GetVideo() const { return m_video; }
  int GetTrophyVideo() const { return m_trophyVideo; }

  void Update(ScreenSlot* slot) override;
  void Render() override;

 private:
  static constexpr int kPathSize = 100;

  void LoadVideos();
  void UnloadVideos();

  int m_video = -1;
  int m_trophyVideo = -1;
  bool m_bPlaying = false;
  char m_path[kPathSize] = {};
  char m_trophyPath[kPathSize] = {};
  bool m_bLoaded = false;
  unsigned m_resumeFrame = 1;
  bool m_bUnloadRequested = false;
  bool m_bLoadRequested = false;
  const uint32_t* m_pStill;
  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_width = 0.0f;
  float m_height = 0.0f;
  float m_depth = 0.0f;
};

}  // namespace Frontend
