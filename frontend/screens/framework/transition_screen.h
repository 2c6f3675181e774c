// The fade to black between a menu and a dance or between two results screens, with an optional
// video in the dark, and the two halves of the routine that screens follow to pass through it.
#pragma once

#include "frontend/screens/framework/screen.h"

namespace Frontend {

class TransitionScreen : public Screen {
 public:
  explicit TransitionScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;

  void SetRect(float x, float y, float w, float h, float z);

  // Starts the fade to black and masks the controllers. Does nothing unless idle.
  void StartTransition();
  // Plays the video as soon as the screen is black.
  void StartVideo();
  // Fades back in; the controllers are unmasked when that is done.
  void EndTransition();
  // Lifts the black at once.
  void StopTransition();

  // From StartTransition until the picture is wholly back.
  bool IsStarted() const { return m_started; }
  // From StartVideo until the video's last frame.
  bool IsPlaying() const { return m_videoWanted; }
  bool FinishedFade() const { return m_fade >= kFadedOut; }

 private:
  enum State { kIdle, kFadingIn, kVideo, kFadingOut };

  // A little past black, so that the frames on their way to the screen are black as well.
  static constexpr float kFadedOut = 1.1f;

  void OpenVideo();
  void UpdateVideo();

  float m_fade = 0.0f;  // In seconds; the black's alpha is this, clamped.
  int m_video = -1;
  bool m_videoWanted = false;
  char m_videoName[100] = "video/misc/trans.bik";
  State m_state = kIdle;
  bool m_started = false;
  float m_x = 0.0f;
  float m_y = 0.0f;
  float m_w = 0.0f;
  float m_h = 0.0f;
  float m_z = 0.0f;
};

// A member of each screen that may be entered in the dark: Reset it in OnEnter, Update it first
// thing in Update.
class TransitionArrival {
 public:
  explicit TransitionArrival(Frontend& fe) : m_fe(fe) {}

  void Reset() { m_transitionEnded = false; }
  // Has the transition fade back in, once per visit, when its video is over. Gives HasArrived().
  bool Update();
  bool HasArrived() const { return m_transitionEnded; }

 private:
  Frontend& m_fe;
  bool m_transitionEnded = false;
};

// A member of each screen that leaves through the dark: Reset it in OnEnter.
class TransitionDeparture {
 public:
  explicit TransitionDeparture(Frontend& fe) : m_fe(fe) {}

  void Reset() { m_leaving = false; }
  // Starts the fade to black, once any fade back in is over.
  void Start(Screen* target);
  // From Start until the next Reset.
  bool IsLeaving() const { return m_leaving; }
  // When leaving and the fade is complete, snaps the slot to the target and gives true.
  bool SnapWhenBlack(ScreenSlot* slot);

 private:
  Frontend& m_fe;
  Screen* m_target = nullptr;
  bool m_leaving = false;
};

}  // namespace Frontend
