// A dance in which player 1 practises one section of a routine, with feet that show each step and a
// line of advice. A presenter opens and closes each go, and a page of statistics follows it.
//
// After Enter it waits. Each go is Reset, SetStartEndTimes (not for the whole routine), Start and
// PlayIntro, and then Update and Render until m_bFinished.
#pragma once

#include <array>

#include "engine/text/font.h"
#include "game/dance/dance_manager.h"
#include "game/training/foot_handler.h"
#include "game/training/help_prompt.h"
#include "game/training/training_layout.h"

class TrainingRoom : public GLMRGame::DanceManager, public TrainingLayout {
 public:
  // As a section's end.
  static constexpr float kEndOfRoutine = -1.0f;

  using TrainingLayout::PreLoad;
  // In the chart's seconds.
  static void SetStartEndTimes(float start, float end);
  // How loud the song is once it has faded in.
  static void setVideoVolume(float volume);

  TrainingRoom();

  void Reset() override;
  void PlayIntro() override;
  void Start() override;
  void Enter() override;
  void Update() override;
  // Loops the section's music, under the statistics and the menu that follows them.
  void UpdateMusic() override;
  void Render() override;
  bool ShowContinue() override;
  void Exit() override;

  // From the end of the introduction to the end of the section.
  bool IsPractising() const;
  bool IsShowingStats() const;
  const HelpPrompt* GetHelpPrompt() const { return m_pHelpPrompt; }

 private:
  // Seconds of song before the section's first step, and after the end of its last.
  static constexpr float kLeadIn = 2.5f;
  static constexpr float kTail = 2.0f;

  static GLMRGame::GLMRDance& Chart() { return *m_Dance[GLMRGame::kPlayerOne]; }

  // training_room.cpp
  void ResetMembers();
  void FindFirstStep();
  static void FindLastStep();
  void StartHelpPrompt();
  void UpdatePractice();
  void UpdateEnding();

  // training_music.cpp
  static void SilenceSong();
  static void RestoreVolume();
  void FadeSong() const;
  void ResetStatMusic();

  // training_feet.cpp
  static GLMRGame::PerFoot<FootHandler> RestingFeet();
  void UpdateFeet();
  void HandToFoot(const GLMRGame::Note& note);
  TextureHandle ChooseFootPicture(int foot) const;
  void Draw();

  // training_stats.cpp
  void DrawStats() const;
  void DrawStatRow(int direction) const;
  void DrawTotals() const;
  static void RenderCentralStringCombo(float x, float y, float valueX, float w, float h,
                                       QorFont::Font* font, const char* label, const char* value);

  // The section as it was asked for, until Start moves the end to suit its last step.
  static inline float m_fStartTime = 0.0f;
  static inline float m_fEndTime = kEndOfRoutine;
  float m_fSectionStartTime = 0.0f;  // Of its first step.

  bool m_bSectionOver = false;
  bool m_bEndClipStarted = false;
  bool m_bKillScoreEmitters = false;

  GLMRGame::PerFoot<FootHandler> m_Feet = RestingFeet();
  GLMRGame::GLMRDance::PerNote<bool> m_bNotePushed = {};
  GLMRGame::PerFoot<bool> m_bFootActive = {};  // Its step is being danced now.
  // The feet slide apart and fade while a gesture runs.
  bool m_bGestureActive = false;
  GLMRGame::PerFoot<float> m_fFootSpread = {};
  float m_fFeetAlpha = 1.0f;

  bool m_bStatMusicPlaying = false;
  bool m_bStatMusicFadingOut = false;
  float m_fStatMusicTime = 0.0f;
  float m_fStatMusicVolume = 0.0f;

  HelpPrompt* m_pHelpPrompt;
};
