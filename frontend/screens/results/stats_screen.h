// Counts up the players' statistics line by line, then decides where the game goes next.
#pragma once

#include "frontend/menu/couple_items.h"
#include "frontend/screens/framework/transition_screen.h"
#include "frontend/screens/results/result_records.h"

namespace Frontend {

class HiScoreScreen;

class StatsScreen : public Screen {
 public:
  struct Targets {
    Screen* roundCompleted = nullptr;
    Screen* commiseration = nullptr;
    Screen* setCompleted = nullptr;
    // When a mode has these, they come before the three above.
    HiScoreScreen* firstHiScore = nullptr;
    HiScoreScreen* secondHiScore = nullptr;
  };

  explicit StatsScreen(Frontend& fe);

  void SetTargets(const Targets& targets) { m_targets = targets; }
  void SetPlayers(int players, ResultRecords::Selector selector);
  void SetFinalScores(const ScoreData* first, const ScoreData* second) {
    m_records.SetFinalScores(first, second);
  }

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  Screen* AfterHighScores() const;
  void SwapToNext(ScreenSlot* slot);

  // Gives whether every line is shown.
  bool RenderFinalResults();
  void RenderSong();
  // Gives whether the line finished counting just now.
  bool RenderLine(int stage) const;

  const GameOutput& m_output;
  Targets m_targets;
  ResultRecords m_records;
  int m_players = 1;
  TransitionArrival m_arrival;
  TransitionDeparture m_departure;
  PairMenuItem m_couple;
};

}  // namespace Frontend
