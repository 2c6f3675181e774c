/*
 * Fades a rectangle to black and back, with an optional video played on the black. The states run
 * from idle through fading in, perhaps video, and fading out back to idle; the controllers are
 * masked at the start and unmasked at the end. Callers start the fade, change screens on the black
 * and then end it, and the arrival and departure helpers do this for a screen.
 */
#include "frontend/screens/framework/transition_screen.h"

#include <utility>

#include "engine/gfx/drawing.h"
#include "engine/time/timer.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "media/video/dance_video.h"

namespace Frontend {
namespace {

// The fade falls by 1 a second, so it ends a tenth of a second after the alpha has reached 0.
constexpr float kFadedIn = -0.1f;

}  // namespace

TransitionScreen::TransitionScreen(Frontend& fe) : Screen(fe) {
  DanceVideo::VideoPlatformCheck(m_videoName);
}

void TransitionScreen::SetRect(float x, float y, float w, float h, float z) {
  m_x = x;
  m_y = y;
  m_w = w;
  m_h = h;
  m_z = z;
}

void TransitionScreen::StartTransition() {
  // Callers can repeat the call at every update, as a fade begins only from idle.
  if (m_state != kIdle) return;
  m_started = true;
  m_state = kFadingIn;
  m_fade = 0.0f;
  MaskControllers();
}

void TransitionScreen::StartVideo() {
  m_videoWanted = m_state != kIdle;
  // On full black the video opens here; otherwise Update opens it when the fade gets there. While
  // one is playing the fade is exactly kFadedOut, so it is not opened twice.
  if (m_videoWanted && m_fade > kFadedOut) OpenVideo();
}

void TransitionScreen::EndTransition() {
  if (m_state == kFadingIn || m_state == kVideo) m_state = kFadingOut;
}

void TransitionScreen::StopTransition() {
  if (m_state == kIdle) return;
  m_state = kIdle;
  m_fade = 0.0f;
  m_started = false;
  UnmaskControllers();
}

void TransitionScreen::Update(ScreenSlot* /*slot*/) {
  switch (m_state) {
    case kIdle:
      break;
    case kFadingIn:
      m_fade += GetPrevFrameTime();
      if (m_videoWanted && m_fade > kFadedOut) OpenVideo();
      break;
    case kVideo:
      // After the last frame the state stays kVideo, which holds the black until EndTransition.
      if (m_videoWanted) UpdateVideo();
      break;
    case kFadingOut:
      m_fade -= GetPrevFrameTime();
      if (m_fade < kFadedIn) StopTransition();
      break;
  }
}

void TransitionScreen::OpenVideo() {
  m_state = kVideo;
  m_fade = kFadedOut;
  m_video = DanceVideo::LoadInOwnHeap(m_videoName, DanceVideo::kOwnHeapSize, qorMem::MEM2);
  DanceVideo::ClaimTextureSlot(m_video);
  DanceVideo::SetToBeginningFrame(m_video);
  DanceVideo::Play(m_video, /*loop=*/0);
}

void TransitionScreen::UpdateVideo() {
  DanceVideo::Update(m_video);
  if (!DanceVideo::IsOnLastFrame(m_video)) return;
  m_videoWanted = false;
  // The decode thread must be done before the texture slot and the heap it may be using are given
  // back.
  DanceVideo::WaitForDecodeThread();
  DanceVideo::Pause(m_video);
  DanceVideo::ReleaseTextureSlot(m_video);
  DanceVideo::SetToBeginningFrame(m_video);
  DanceVideo::UnLoadHeap(m_videoName, std::exchange(m_video, kNoVideo));
}

void TransitionScreen::Render() {
  if (m_state == kIdle) return;
  {
    const ScopedColor black(WithAlpha(BLACK, m_fade));
    qorGlDrawQuadTL(m_x, m_y, m_z, m_w, m_h);
  }
  if (m_state == kVideo) DanceVideo::Render(m_video, m_x, m_y, m_z, m_w, m_h);
}

// Lifts the black once, when the transition is no longer playing, and returns true from then on.
bool TransitionArrival::Update() {
  TransitionScreen& transition = m_fe.GetTransition();
  if (!m_transitionEnded && !transition.IsPlaying()) {
    m_transitionEnded = true;
    transition.EndTransition();
  }
  return m_transitionEnded;
}

void TransitionDeparture::Start(Screen* target) {
  m_target = target;
  m_leaving = true;
  m_fe.GetTransition().StartTransition();
}

// Returns true when the snap has been made; until then the caller has to keep calling.
bool TransitionDeparture::SnapWhenBlack(ScreenSlot* slot) {
  if (!m_leaving) return false;
  TransitionScreen& transition = m_fe.GetTransition();
  // The picture may still have been fading back in at Start, and then no new fade could begin.
  transition.StartTransition();
  if (!transition.FinishedFade()) return false;
  slot->SnapTo(m_target);
  return true;
}

}  // namespace Frontend
