/*
 * Plays a video over the menu after 30 seconds without input, and takes it away on input or on its
 * last frame. Update drives this: it checks the controller, counts the idle time, starts the video
 * once the limit is passed and then keeps it running. Stop pauses and rewinds it, ready for the
 * next showing. Initialise has to come first, since input is ignored until then.
 */
#include "media/video/demo_video.h"

#include "engine/input/pad_manager.h"
#include "engine/time/timer.h"
#include "media/sound/dance_sound.h"

void DemoVideo::Initialise(const Frontend::GameData& game) {
  Reset();
  char name[64] = "video/misc/attract.bik";
  DanceVideo::VideoPlatformCheck(name);
  m_demoDVHandle = DanceVideo::LoadInOwnHeap(name, DanceVideo::kOwnHeapSize, qorMem::MEM2);
  m_pFE = &game;
}

void DemoVideo::Reset() {
  RestartCount();
  m_pointerX = m_pointerY = 0;
  m_playing = false;
}

void DemoVideo::Update() {
  if (CheckForInput()) return m_playing ? Stop() : RestartCount();
  if (m_playing && DanceVideo::IsOnLastFrame(m_demoDVHandle)) Stop();

  m_timeSinceInput += GetPrevFrameTime();
  if (m_timeSinceInput <= m_playDemoTime) return;
  if (!m_playing) {
    DanceVideo::ClaimTextureSlot(m_demoDVHandle);
    DanceVideo::setGlobalVolume(DanceSound::getUserVolume());
    DanceVideo::Play(m_demoDVHandle, false);
  }
  DanceVideo::Update(m_demoDVHandle);
  m_playing = true;
}

void DemoVideo::Render() {
  if (m_playing) DanceVideo::Render(m_demoDVHandle, 0, 0, 0, 1, 1);
}

bool DemoVideo::CheckForInput() {
  if (!m_pFE) return false;
  const qorIO::Pad* pad = qorIO::PadManager::GetPad(0);
  const bool moved = pad->GetPointerX() != m_pointerX || pad->GetPointerY() != m_pointerY;
  // The position is stored here, so a second call in the same frame sees no movement.
  m_pointerX = pad->GetPointerX();
  m_pointerY = pad->GetPointerY();
  return moved || pad->IsAnyButtonPressed();
}

void DemoVideo::RestartCount() {
  m_timeSinceInput = 0;
  m_playDemoTime = kIdleSeconds;
}

void DemoVideo::Stop() {
  m_playing = false;
  RestartCount();
  DanceVideo::WaitForDecodeThread();
  DanceVideo::Pause(m_demoDVHandle);
  DanceVideo::SetToBeginningFrame(m_demoDVHandle);
  DanceVideo::ReleaseTextureSlot(m_demoDVHandle);
}
