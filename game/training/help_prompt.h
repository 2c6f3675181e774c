// The advice at the top of the training room: how to dance the gesture that is running, or else a
// general hint. One text fades out before the next fades in.
#pragma once

#include <array>

#include "game/chart/chart.h"
#include "game/gestures/gesture_database.h"

namespace GLMRGame {
class DanceManager;
}

bool NoteIsCurrent(const GLMRGame::Note& note, float time);

class PromptChooser {
 public:
  explicit PromptChooser(const GLMRGame::DanceManager& dance);

  // The indices of the first and the last note to look at.
  void SetStartStep(int step) { m_iStartStep = step; }
  void SetEndStep(int step) { m_iEndStep = step; }
  // A chart without steps has no use for the hint about them.
  void SetGesturesOnly(bool only) { m_bGesturesOnly = only; }

  // Null for no text.
  const char* ChoosePrompt(float time) const;
  // An eGesture, or kNoGesture.
  int GetCurrentGesture(float time) const;

 private:
  void InitPrompts();
  const GLMRGame::GLMRDance* GetDance() const;

  const GLMRGame::DanceManager& m_DanceManager;
  std::array<int, kGesture_Num> m_Prompts = {};  // String ids.
  int m_iStartStep = 0;
  int m_iEndStep = 0;
  bool m_bGesturesOnly = false;
};

class PromptRenderer {
 public:
  // The text is not copied, and may be null.
  void Update(const char* text);
  void Render() const;
  void Reset() { *this = {}; }

  const char* GetShownText() const { return m_pShown; }
  float GetFade() const { return m_fFade; }

 private:
  void HandleFading();
  bool Mismatch() const;
  float GetDelta() const;

  const char* m_pRequested = nullptr;
  const char* m_pShown = nullptr;
  float m_fFade = 0.0f;
};

class HelpPrompt {
 public:
  explicit HelpPrompt(GLMRGame::DanceManager& dance) : m_Chooser(dance) {}

  // `time` is the dance clock.
  void Update(float time);
  void Render() const { m_Renderer.Render(); }

  void SetStartStep(int step) { m_Chooser.SetStartStep(step); }
  void SetEndStep(int step) { m_Chooser.SetEndStep(step); }
  void SetGesturesOnly(bool only) { m_Chooser.SetGesturesOnly(only); }

  const PromptRenderer& GetRenderer() const { return m_Renderer; }

 private:
  void ResetOnTimeDispcrepency(float time);
  bool TimeDiscrepency(float time) const;

  PromptChooser m_Chooser;
  PromptRenderer m_Renderer;
  float m_fLastTime = 0.0f;
};
