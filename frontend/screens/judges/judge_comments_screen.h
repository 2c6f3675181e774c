// The first screen after a dance: the judges' comments in a framed window, each judge introduced
// by a caption. A skips them.
#pragma once

#include "frontend/data/score_data.h"
#include "frontend/screens/framework/transition_screen.h"
#include "frontend/screens/judges/twinkles.h"

namespace Frontend {

class JudgeCommentsScreen : public Screen {
 public:
  // Whose marks the judges comment on. The players' values are their numbers.
  enum Record : int { kOnlyPlayer = 0, kFirstPlayer = 1, kSecondPlayer = 2, kAveraged = 3 };

  explicit JudgeCommentsScreen(Frontend& fe);

  void SetRecordSelector(Record record) { m_selector = record; }

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  enum Caption { kNoCaption, kCaptionShowing, kCaptionShown };

  const ScoreData& RecordShown() const;
  bool IsAboutOneOfTwo() const { return m_selector != kOnlyPlayer && m_selector != kAveraged; }
  bool SkipPressed() const;
  void Skip();
  void UpdateCaption();
  void RenderPlayerLabel() const;
  void RenderCaption() const;

  Record m_selector = kOnlyPlayer;
  Caption m_caption = kNoCaption;
  float m_captionTime = 0.0f;
  TransitionArrival m_arrival;
  TransitionDeparture m_departure;
  Twinkles m_twinkles;
};

}  // namespace Frontend
