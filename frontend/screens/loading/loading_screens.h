// What the loading thread shows: the plain screen, the picture before a dance, and the reminder
// that opens the game. None of them may load anything once it has been created.
#pragma once

#include "engine/gfx/qor_gl.h"

class LoadingScreen {
 public:
  virtual ~LoadingScreen() = default;

  // Once, at start-up.
  virtual void Create() {}
  // Before each use.
  virtual void Init() = 0;
  virtual void Update(float dt) = 0;
  virtual void Render() = 0;
  // The load is over.
  virtual void NotifyFinish() {}
  virtual bool CanFinish() const { return true; }
  // True hands over to the next screen of the sequence.
  virtual bool HasExpired() const { return false; }
};

class BasicLoadScreen : public LoadingScreen {
 public:
  void Init() override { m_fPhase = 0.0f; }
  void Update(float dt) override;
  void Render() override;

 private:
  float m_fPhase = 0.0f;
};

class GameLoadScreen : public LoadingScreen {
 public:
  void Init() override;
  void Update(float dt) override;
  void Render() override;
  void NotifyFinish() override { m_bFinishRequested = true; }
  bool CanFinish() const override { return m_bConfirmed; }

 private:
  TextureHandle ScreenForSong() const;
  int Prompt() const;

  float m_fPhase = 0.0f;
  int m_iPicture = 0;
  bool m_bFinishRequested = false;
  bool m_bConfirmed = false;
};

class StrapReminderScreen : public LoadingScreen {
 public:
  void Create() override;
  void Init() override;
  void Update(float dt) override;
  void Render() override;
  bool CanFinish() const override { return m_bExpired; }
  bool HasExpired() const override { return m_bExpired; }

 private:
  enum State { kFadingIn, kShown, kFadingOut, kBlackPause, kExpired };

  bool HasBeenRead() const;

  TextureHandle m_pictureA = 0;
  TextureHandle m_pictureB = 0;
  float m_fElapsed = 0.0f;
  float m_fFade = 0.0f;  // From 0, black, to 1.
  bool m_bExpired = false;
  State m_state = kFadingIn;
};
