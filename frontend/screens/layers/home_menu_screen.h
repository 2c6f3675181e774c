// The layer that runs the console's Home menu. It fades the sound out and stops everything that
// plays while the menu is open, and afterwards brings it all back or leaves the game.
#pragma once

#include "frontend/menu/pointer.h"
#include "frontend/screens/framework/screen.h"
#include "platform/home_menu.h"

namespace Frontend {

class HomeMenuScreen : public Screen {
 public:
  // Leaves the heap "HomeMenu" on the stack, but not active.
  explicit HomeMenuScreen(Frontend& fe);

  void OnEnter() override;
  void OnExit() override;
  void Update(ScreenSlot* slot) override;
  bool ShouldUpdateNext() const override { return !m_bShown; }
  void Render() override;

  // From the menu's opening until the sound is all the way back.
  bool IsFadingSound() const { return m_fadeState != kIdle; }

  bool m_bShown = false;
  bool m_bOpenRequest = false;  // From the pad thread.
  bool m_bLoaded = false;
  bool m_bHomeAllowed = false;  // Set once start-up has finished loading.

 private:
  enum FadeState { kFadingIn, kIdle, kFadingOut, kFadedOut };

  void LoadMenu();
  void UpdateFade();
  void FollowUserVolume();
  void ScaleVolumes(float scale) const;
  void Open();
  void UpdateMenu();
  void ReturnToGame();
  void PauseMedia();
  void ResumeMedia();

  HBMDataInfo m_HBMInfo;
  HBMControllerData m_controllers;
  void* m_pSoundMemory = nullptr;
  void* m_pSoundFile = nullptr;
  ePointerState m_savedPointerState = kPointerOff;
  bool m_bPausedGameVideo = false;
  bool m_bPausedTrainingVideo = false;
  bool m_bStoppedBackground = false;
  FadeState m_fadeState = kIdle;
  float m_fMusicVolume = 0.0f;
  float m_fSoundVolume = 0.0f;
  float m_fVideoVolume = 0.0f;
  float m_fUserVolume = 0.0f;  // As it was when those three were saved.
  float m_fFadeTimer = 0.0f;
  bool m_bParticlesWerePaused = false;
  bool m_bMusicWasPaused = false;
};

}  // namespace Frontend
