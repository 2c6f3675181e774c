/*
 * Picks the advice for the current dance time and fades it in and out. HelpPrompt::Update first
 * clears the renderer if the clock has jumped, then PromptChooser looks for a gesture note running
 * at that time and hands its text, a general hint or null to PromptRenderer. The renderer fades
 * out what it shows before it takes up a different text. It keeps pointers only, so a text must
 * stay valid while it is requested or shown.
 */
#include "game/training/help_prompt.h"

#include <algorithm>
#include <cstring>

#include "engine/debug/assert.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "game/dance/dance_manager.h"

namespace {

using GLMRGame::kNoGesture;

// A clock that moves further than this between two updates has been set.
constexpr float kLongestTimeStep = 1.0f;

}  // namespace

bool NoteIsCurrent(const GLMRGame::Note& note, float time) {
  return note.m_fTime <= time && time <= note.EndTime();
}

PromptChooser::PromptChooser(const GLMRGame::DanceManager& dance) : m_DanceManager(dance) {
  InitPrompts();
}

// In the order of eGesture.
void PromptChooser::InitPrompts() {
  m_Prompts = {Strings::kHelpMashPotato,  Strings::kHelpTwist,   Strings::kHelpLeftMaraca,
               Strings::kHelpRightMaraca, Strings::kHelpWhoop,   Strings::kHelpWave,
               Strings::kHelpLocomotion,  Strings::kHelpHandJive};
}

const char* PromptChooser::ChoosePrompt(float time) const {
  const int gesture = GetCurrentGesture(time);
  if (gesture == kNoGesture) {
    return m_bGesturesOnly ? nullptr : Language::GetString(Strings::kHelpSteps);
  }
  const bool known = gesture >= 0 && gesture < kGesture_Num;
  if (!QOR_ASSERT_TEXT(known, "gesture>=0 && gesture<kGesture_Num")) return nullptr;
  return Language::GetString(m_Prompts[gesture]);
}

int PromptChooser::GetCurrentGesture(float time) const {
  const GLMRGame::GLMRDance* dance = GetDance();
  if (!dance) return kNoGesture;
  // The end step is included, and both bounds must be valid indices into m_Notes. The first
  // running gesture wins.
  for (int i = m_iStartStep; i <= m_iEndStep; ++i) {
    const GLMRGame::Note& note = dance->m_Notes[i];
    if (note.m_iIndex >= 0 && NoteIsCurrent(note, time) && GLMRGame::IsGesture(note)) {
      return GLMRGame::NoteToWave(note.m_uNote).gesture;
    }
  }
  return kNoGesture;
}

const GLMRGame::GLMRDance* PromptChooser::GetDance() const {
  const GLMRGame::GLMRDance* dance = m_DanceManager.m_Dance[GLMRGame::kPlayerOne];
  QOR_ASSERT(dance);
  return dance;
}

void PromptRenderer::Update(const char* text) {
  m_pRequested = text;
  HandleFading();
}

void PromptRenderer::HandleFading() {
  if (Mismatch()) {
    m_fFade -= GetDelta();
    // The swap waits until the fade drops below 0, and the clamp then starts the new text at 0.
    // With no text shown the fade is already 0, so the first update of positive length swaps. If
    // the old text is requested again midway, it fades back in from where it stands.
    if (m_fFade < 0.0f) m_pShown = m_pRequested;
  } else if (m_pShown) {
    m_fFade += GetDelta();
  }
  m_fFade = std::clamp(m_fFade, 0.0f, 1.0f);
}

bool PromptRenderer::Mismatch() const {
  // Null must be dealt with here, since strcmp cannot take it. Comparing contents keeps equal text
  // at another address from fading anew.
  if (!m_pRequested || !m_pShown) return m_pRequested != m_pShown;
  return std::strcmp(m_pRequested, m_pShown) != 0;
}

// The part of a whole fade that one frame covers: 0.05 seconds give 0.1.
float PromptRenderer::GetDelta() const {
  constexpr float duration = 0.5f;
  return GetPrevFrameTime() / duration;
}

void PromptRenderer::Render() const {
  constexpr float size = 32.0f;
  constexpr float w = 0.8f;
  constexpr float y = 0.0255f;
  if (!m_pShown) return;
  QorFont::Font font(size);
  font.SetAlpha(m_fFade);
  QorFont::PrintCentred(0.5f, y, w, m_pShown, font);
}

void HelpPrompt::Update(float time) {
  // Comes before the renderer's update, so that after a jump the old text vanishes at once instead
  // of fading out. It needs the previous time, which is why m_fLastTime is set last.
  ResetOnTimeDispcrepency(time);
  m_Renderer.Update(m_Chooser.ChoosePrompt(time));
  m_fLastTime = time;
}

void HelpPrompt::ResetOnTimeDispcrepency(float time) {
  if (TimeDiscrepency(time)) m_Renderer.Reset();
}

bool HelpPrompt::TimeDiscrepency(float time) const {
  return time < m_fLastTime || time - m_fLastTime > kLongestTimeStep;
}
