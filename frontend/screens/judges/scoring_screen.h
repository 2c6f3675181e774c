// The reveal of the marks: each judge's paddle in a large window, then the couple's reaction beside
// the three score cards, over a table of the marks so far. A skips to the total.
#pragma once

#include "frontend/data/score_data.h"
#include "frontend/screens/framework/transition_screen.h"
#include "frontend/screens/judges/twinkles.h"
#include "platform/audio.h"

namespace Frontend {

class ScoringScreen : public Screen {
 public:
  // Whose marks are revealed. The players' values are their controllers.
  enum Record : int { kFirstPlayer = 0, kSecondPlayer = 1, kAveraged = 2 };

  explicit ScoringScreen(Frontend& fe);

  // With two players, a badge says whose marks these are.
  void SetRecordSelector(Record record, int players) {
    m_selector = record;
    m_players = players;
  }
  // Shown instead of the game output's.
  void SetRecord(const ScoreData* record) { m_explicitRecord = record; }

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  const ScoreData& RecordShown() const;
  void LoadVoices() const;
  bool SkipPressed() const;

  void RenderPanel() const;
  void RenderReactions() const;
  void RenderScores() const;
  void RenderPlayer() const;

  Record m_selector = kFirstPlayer;
  int m_players = 1;
  const ScoreData* m_explicitRecord = nullptr;

  ScoreData m_record;
  bool m_panelShownLast = true;
  int m_textureState = 0;
  FMOD::Channel* m_underScore = nullptr;
  TransitionArrival m_arrival;
  TransitionDeparture m_departure;
  Twinkles m_twinkles;
};

}  // namespace Frontend
