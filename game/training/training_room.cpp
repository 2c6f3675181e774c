// The course of one go: finding the section, the introduction, the practice and the ending.
#include "game/training/training_room.h"

#include <algorithm>
#include <utility>

#include "engine/input/pad.h"
#include "frontend/data/pause_lock.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"
#include "media/video/game_video.h"

namespace {

using GLMRGame::IsStepOrGesture;
using GLMRGame::kPlayerOne;
using GLMRGame::Note;

// Until a section is started, the song waits this far ahead of the one last asked for.
constexpr float kCueLead = 1.0f;

}  // namespace

void TrainingRoom::SetStartEndTimes(float start, float end) {
  m_fStartTime = start;
  m_fEndTime = end;
}

TrainingRoom::TrainingRoom() : m_pHelpPrompt(new HelpPrompt(*this)) { ResetMembers(); }

void TrainingRoom::ResetMembers() {
  SetStartEndTimes(0.0f, kEndOfRoutine);
  m_bSectionOver = false;
  m_fFootSpread = {};
  m_fFeetAlpha = 1.0f;
  m_bNotePushed = {};
  m_bFootActive = {};
}

void TrainingRoom::Enter() {
  m_bSectionOver = m_bEndClipStarted = m_bGestureActive = false;
  DanceManager::Enter();
  if (!IsComplete()) return;

  char presenter[64] = "video/misc/troom.bik";
  DanceVideo::VideoPlatformCheck(presenter);
  GameVideo::SetTrainingMode(presenter,
                             m_fStartTime > kCueLead ? m_fStartTime - kCueLead : m_fStartTime);
  CrowdManager::muteCrowd(true);
  SilenceSong();
  GameVideo::Reset();
}

void TrainingRoom::Reset() {
  if (!IsComplete()) return;
  m_bEndClipStarted = false;
  m_Feet = RestingFeet();
  m_TrainingFootPos = m_FootTargetPositions[kNeutralPosition];
  DanceManager::Reset();
  ResetMembers();
  CrowdManager::muteCrowd(true);
  GameVideo::Reset();
  m_bKillScoreEmitters = true;
}

void TrainingRoom::Start() {
  if (!IsComplete()) return;
  ResetStatMusic();
  m_bSectionOver = m_bEndClipStarted = false;

  FindFirstStep();
  FindLastStep();
  ResetHud();
  GameVideo::Reset();
  SilenceSong();
  m_stepSequenceStart = m_fStepStartTime;
  GameVideo::SetTrainingStartTime(std::max(0.0f, m_fStepStartTime + m_fSectionStartTime - kLeadIn));
  m_fClock = std::max(0.0f, m_fSectionStartTime - kLeadIn);
  FindTempoChange();
  StartHelpPrompt();
}

void TrainingRoom::StartHelpPrompt() {
  if (!m_pHelpPrompt) return;
  m_pHelpPrompt->SetGesturesOnly(std::ranges::none_of(Chart().AllNotes(), GLMRGame::IsStep));
  m_pHelpPrompt->SetStartStep(Chart().m_iFirstNote);
  m_pHelpPrompt->SetEndStep(Chart().m_iLastEndingNote);
  // The practice is drawn once before it is updated, which must not show the last go's text.
  m_pHelpPrompt->Update(m_fClock);
}

// The section opens with the last step before it, which leads the player in.
void TrainingRoom::FindFirstStep() {
  GLMRGame::GLMRDance& chart = Chart();
  chart.m_iFirstNote = 0;
  for (const Note& note : chart.AllNotes()) {
    if (IsStepOrGesture(note) && note.m_fTime < m_fStartTime) chart.m_iFirstNote = note.m_iIndex;
  }
  m_fSectionStartTime = chart.m_Notes[chart.m_iFirstNote].m_fTime;
}

void TrainingRoom::FindLastStep() {
  GLMRGame::GLMRDance& chart = Chart();
  // Should the section be empty, nothing is left in play from the one before.
  chart.m_iLastNote = chart.m_iFirstNote - 1;
  chart.m_iLastEndingNote = chart.m_iFirstNote;

  float latestEnd = 0.0f;
  for (const Note& note : chart.AllNotes()) {
    const bool inTime = m_fEndTime == kEndOfRoutine || note.m_fTime < m_fEndTime;
    if (!inTime || !IsStepOrGesture(note)) continue;
    chart.m_iLastNote = note.m_iIndex;
    if (note.EndTime() > latestEnd) {
      latestEnd = note.EndTime();
      chart.m_iLastEndingNote = note.m_iIndex;
    }
  }
  m_fEndTime = latestEnd + kTail;
}

void TrainingRoom::PlayIntro() { GameVideo::PlayIntro(); }

bool TrainingRoom::IsPractising() const {
  return !m_bSectionOver && GameVideo::IsTrainingIntroFinished();
}

bool TrainingRoom::IsShowingStats() const {
  return m_bSectionOver && !m_bFinished && GameVideo::IsTrainingEndFinished();
}

void TrainingRoom::Update() {
  if (!IsComplete()) return;
  setVideoVolume(DanceSound::getUserVolume());
  if (IsPractising()) {
    UpdatePractice();
  } else if (!m_bSectionOver) {
    Frontend::PauseLock::Lock();
    GameVideo::Update();
  }
  if (m_bSectionOver) UpdateEnding();
}

void TrainingRoom::UpdatePractice() {
  if (std::exchange(m_bKillScoreEmitters, false)) m_ScoreManager[kPlayerOne].KillAllEmitters();
  m_fLastClock = m_fClock;
  DanceManager::Update();
  if (m_pHelpPrompt) m_pHelpPrompt->Update(m_fClock);
  FadeSong();
  UpdateFeet();

  // An empty section is over at once, but an ending begun so early would be paused for good.
  if (!GameVideo::IsTrainingSongStarted()) return;
  // The end of the song finishes an ordinary dance. Here the statistics are still to come.
  if (m_bFinished || (m_fEndTime > 0.0f && m_fClock > m_fEndTime)) {
    m_bSectionOver = true;
    m_bFinished = false;
    PayOutStars();
  }
}

void TrainingRoom::UpdateEnding() {
  Frontend::PauseLock::Lock();
  if (!std::exchange(m_bEndClipStarted, true)) GameVideo::PlayTrainingEnd();
  GameVideo::Update();
  if (!GameVideo::IsTrainingEndFinished()) return;

  UpdateMusic();
  const qorIO::Pad* pad = m_Pads[kPlayerOne];
  if (pad && pad->IsPressed(qorIO::Pad::kButtonA, 0)) m_bFinished = true;
}

void TrainingRoom::Render() {
  if (!IsComplete()) return;
  if (IsPractising()) {
    DanceManager::Render();
    Draw();
    return;
  }
  GameVideo::Render(1.0f, 1.0f);
  if (IsShowingStats()) DrawStats();
}

bool TrainingRoom::ShowContinue() { return IsShowingStats(); }

void TrainingRoom::Exit() {
  DanceManager::Exit();
  RestoreVolume();
}
