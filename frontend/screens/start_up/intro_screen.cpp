/*
 * Plays the logo videos in the order of their table. The first update loads them all and ends the
 * loading display; later ones advance the current video and move on when it ends or is skipped.
 * Only the current video holds a texture slot: it is released before the next one is claimed.
 * OnExit unloads everything.
 */
#include "frontend/screens/start_up/intro_screen.h"

#include "engine/input/pad.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

constexpr const char* kLogoVideos[] = {
    "video/misc/KRVNLogo.bik",
    "video/misc/QEV.bik",
    "video/misc/YOR.bik",
    "video/misc/Qorstudio.bik",
};
constexpr unsigned kVideoMemory = 0xa00000;

}  // namespace

void IntroScreen::LoadVideos() {
  // LoadVideos indexes the table up to kNumVideos, so the two sizes must change together.
  static_assert(std::size(kLogoVideos) == kNumVideos);
  DanceVideo::InitMemory(kVideoMemory);
  for (int i = 0; i < kNumVideos; ++i) {
    char name[64];
    CopyText(name, kLogoVideos[i]);
    DanceVideo::VideoPlatformCheck(name);
    m_videos[i] = DanceVideo::Load(name, 0);
  }
  m_current = 0;
  DanceVideo::ClaimTextureSlot(m_videos[0]);
  DanceVideo::Play(m_videos[0], /*loop=*/0);
  // The first video waits here, ready to go; the Play call in Update sets it running.
  DanceVideo::Pause(m_videos[0]);
  m_loaded = true;

  // Comes after the loading loop, so the loading display lasts until all the videos are in.
  LoadingManager::End();
  m_fe.m_homeMenu->m_bHomeAllowed = true;
}

void IntroScreen::Update(ScreenSlot* slot) {
  if (!m_loaded) LoadVideos();

  const dvHandle video = m_videos[m_current];
  DanceVideo::Play(video, /*loop=*/0);
  DanceVideo::Update(video);

  const qorIO::Pad* pad = m_fe.GetController(0);
  const bool skipOne = pad->IsPressed(qorIO::Pad::kButtonA);
  const bool skipAll = pad->IsPressed(qorIO::Pad::kButtonPlus);
  if (skipOne || skipAll) {
    // The sound answers a button; a video that simply ends moves on silently.
    DanceSound::play(DanceSound::FE_Select);
  } else if (!DanceVideo::IsOnLastFrame(video)) {
    return;
  }

  // Has to come before m_current changes, because it stops whichever video that names.
  StopCurrentVideo();
  // m_current stays at 3 after the last video, so Render still has a valid index until the screen
  // is left.
  if (skipAll || m_current == kNumVideos - 1) {
    slot->SnapTo(m_next);
    return;
  }
  ++m_current;
  DanceVideo::ClaimTextureSlot(m_videos[m_current]);
  DanceVideo::Play(m_videos[m_current], /*loop=*/0);
}

void IntroScreen::StopCurrentVideo() {
  DanceVideo::Pause(m_videos[m_current]);
  DanceVideo::ReleaseTextureSlot(m_videos[m_current]);
}

void IntroScreen::Render() {
  DanceVideo::Render(m_videos[m_current], 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}

void IntroScreen::OnExit() {
  // The decode thread must be done with the videos before they are unloaded.
  DanceVideo::WaitForDecodeThread();
  for (dvHandle video : m_videos) DanceVideo::UnLoad(video);
  DanceVideo::Reset();
  // Makes the next Update load the videos again if the screen is ever re-entered.
  m_loaded = false;
}

}  // namespace Frontend
