/*
 * Load and unload requests are just noted, and Update carries them out. Render draws the still
 * until the video is loaded; from then on it decides every frame whether the video may play.
 * Unloading remembers the frame, so the next load goes on from there.
 */
#include "frontend/screens/layers/movie_screen.h"

#include "engine/gfx/drawing.h"
#include "engine/util/text.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "media/video/dance_video.h"

namespace Frontend {

// m_pStill points at the texture set's handle instead of copying it, so Render uses whatever
// handle is there at the time.
MovieScreen::MovieScreen(Frontend& fe, const char* name)
    : Screen(fe), m_pStill(&fe.m_textures.m_background) {
  FormatText(m_path, "video/misc/%s", name);
  CopyText(m_trophyPath, "video/misc/trophy.bik");
  DanceVideo::VideoPlatformCheck(m_trophyPath);
}

void MovieScreen::SetRect(float x, float y, float width, float height, float depth) {
  m_x = x;
  m_y = y;
  m_width = width;
  m_height = height;
  m_depth = depth;
}

void MovieScreen::LoadBackGround() { m_bLoadRequested = DanceVideo::GetNumberTempDVs() == 0; }

void MovieScreen::PlayMovie(bool play) {
  if (play == m_bPlaying) return;
  m_bPlaying = play;
  // m_bPlaying records what was asked for. Under an open Home menu it turns true while the video
  // itself stays paused.
  if (play && !(m_fe.m_homeMenu && m_fe.m_homeMenu->m_bShown)) {
    DanceVideo::Play(m_video, /*loop=*/1);
  } else {
    DanceVideo::Pause(m_video);
  }
}

void MovieScreen::Update(ScreenSlot* /*slot*/) {
  if (m_bLoadRequested && !m_bLoaded) {
    LoadVideos();
  } else if (m_bUnloadRequested && !m_bLoadRequested && m_bLoaded) {
    UnloadVideos();
  }
  // Requests last for one update. Asking to load a loaded video does nothing, but it still cancels
  // an unload asked for in the same frame.
  m_bLoadRequested = m_bUnloadRequested = false;
}

void MovieScreen::LoadVideos() {
  m_trophyVideo = DanceVideo::LoadInOwnHeap(m_trophyPath, DanceVideo::kOwnHeapSize, qorMem::MEM2);
  m_video = DanceVideo::LoadInOwnHeap(m_path, DanceVideo::kOwnHeapSize, qorMem::MEM2);
  DanceVideo::ClaimTextureSlot(m_video);
  DanceVideo::JumpToFrame(m_video, m_resumeFrame, true);
  m_bLoaded = true;
  m_bPlaying = false;
}

void MovieScreen::UnloadVideos() {
  // Decoding has to be over before the frame number is read and the heaps are released.
  DanceVideo::WaitForDecodeThread();
  m_resumeFrame = DanceVideo::GetCurrentFrame(m_video);
  DanceVideo::Pause(m_video);
  DanceVideo::ReleaseTextureSlot(m_video);
  DanceVideo::UnLoadHeap(m_path, m_video);
  DanceVideo::UnLoadHeap(m_trophyPath, m_trophyVideo);
  m_bPlaying = false;
  m_bLoaded = false;
}

void MovieScreen::Render() {
  if (!m_bLoaded) {
    const ScopedColor colour(WHITE);
    qorGlSetTexture(*m_pStill);
    qorGlDrawSpriteTL(m_x, m_y, m_depth, m_width, m_height);
    return;
  }
  // The background gives way to any other video.
  const int others =
      DanceVideo::GetNumberPlayingDVs() + DanceVideo::GetNumberTempDVs() - (m_bPlaying ? 1 : 0);
  // The background's own playback is taken off the count: alone it gives 1 + 0 - 1 = 0 and plays
  // on, while one open temporary video gives 1 and pauses it.
  PlayMovie(others == 0);
  DanceVideo::Update(m_video);
  DanceVideo::Render(m_video, m_x, m_y, m_depth, m_width, m_height);
}

}  // namespace Frontend
