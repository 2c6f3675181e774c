// The dance's time: the clock that follows the video, and the metronome that follows the clock.
#include <algorithm>
#include <cmath>

#include "game/dance/dance_manager.h"
#include "game/dance/video_time.h"

namespace GLMRGame {
namespace {

// The servo's gains: towards the nominal step, and against the clock's lead over the video.
constexpr float kA = 0.08f;
constexpr float kB = 0.004f;

// The pulse dies away in the first quarter of a beat and swells in its last hundredth.
constexpr float kPulseDecayEnd = 0.25f;
constexpr float kPulseAttackStart = 0.99f;
// Radians to the beat, so that each takes a quarter turn of its cosine.
constexpr float kPulseDecayRate = 2.0f * qorMath::kPi;
constexpr float kPulseAttackRate = 50.0f * qorMath::kPi;

}  // namespace

float DanceManager::GetVideoTime() const {
  // Frames count from 1. A video that failed to open stands at 0.
  const unsigned frame = std::max(GameVideo::GetCurrentFrame(), 1u);
  return VideoFrameDuration() * static_cast<float>(frame - 1);
}

// The video is the master clock, but it moves in coarse frames. Steering the step, not the clock
// itself, keeps the arrows gliding, and a stall slows them instead of making them jump.
void DanceManager::UpdateClock(float videoTime) {
  m_fClock += m_fClockStep;
  const float drift = m_fClock - (videoTime - m_fStepStartTime);
  m_fClockStep += kA * (kNominalClockStep - m_fClockStep) - kB * drift;
}

void DanceManager::UpdateMetronome() {
  TakeTempoChange();
  const float beat = m_Dance[kPlayerOne]->BeatLength(m_iTempoIndex);
  float sinceBeat = m_fClock - m_fBeatStart;
  for (; sinceBeat >= beat; sinceBeat -= beat) m_fBeatStart += beat;
  m_fBeatPhase = std::clamp(sinceBeat / beat, 0.0f, 1.0f);
}

void DanceManager::FindTempoChange() {
  while (TakeTempoChange()) {
  }
}

// Moves on to the next tempo, if the clock has reached it.
bool DanceManager::TakeTempoChange() {
  if (m_iTempoIndex + 1 >= GLMRMidi::kMAX_TempoChanges) return false;
  const float changeTime = m_Dance[kPlayerOne]->GetTempo(m_iTempoIndex + 1).m_fTime;
  if (changeTime <= 0.0f || m_fClock < changeTime) return false;
  m_fBeatStart = changeTime;
  ++m_iTempoIndex;
  return true;
}

void DanceManager::UpdateHUDPulse(bool active) {
  if (active && m_fBeatPhase < kPulseDecayEnd) {
    m_fHudPulse = std::cos(kPulseDecayRate * m_fBeatPhase);
  } else if (active && m_fBeatPhase > kPulseAttackStart) {
    m_fHudPulse = std::cos(kPulseAttackRate * (m_fBeatPhase - 1.0f));
  } else {
    m_fHudPulse = 0.0f;
  }
}

}  // namespace GLMRGame
