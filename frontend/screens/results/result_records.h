// Which results a screen after the dance shows. The flow chooses, for each mode's own instance.
#pragma once

#include "frontend/data/game_data.h"

namespace Frontend {

class ResultRecords {
 public:
  enum Selector { kPlayer1, kPlayer2, kAverage };

  explicit ResultRecords(const GameOutput& output) : m_output(output) {}

  void Select(Selector selector) { m_selector = selector; }
  // The two players' final scores, for a mode in which the selected record is not player 1's.
  void SetFinalScores(const ScoreData* first, const ScoreData* second) {
    m_finalScores[0] = first;
    m_finalScores[1] = second;
  }

  const ScoreData& GetScoreData() const;
  const ScoreData& GetFinalScore(int i) const;

 private:
  const GameOutput& m_output;
  Selector m_selector = kPlayer1;
  const ScoreData* m_finalScores[2] = {};
};

}  // namespace Frontend
