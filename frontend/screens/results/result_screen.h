// The outcome of a dance: the score (or both, or the winner) over the table of the judges' marks.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/screens/framework/transition_screen.h"
#include "frontend/screens/results/result_records.h"

namespace Frontend {

class ResultScreen : public Screen {
 public:
  // Each shows the marks of the record that the selector of the same value picks.
  enum Mode { kOnePlayer, kVersus, kCoop };
  enum TableMode { kJudgesTable, kNoTable };

  explicit ResultScreen(Frontend& fe);

  void SetMode(Mode mode);
  void SetTableMode(TableMode mode) { m_tableMode = mode; }
  void SetFinalScores(const ScoreData* first, const ScoreData* second) {
    m_records.SetFinalScores(first, second);
  }

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void RenderOnePlayer(uint32_t panelColour) const;
  void RenderCoop(uint32_t panelColour) const;
  void RenderVersus(uint32_t panelColour) const;
  void RenderVerdict(uint32_t panelColour) const;
  void RenderPlayerScores(float top, uint32_t panelColour) const;

  const GameOutput& m_output;
  ResultRecords m_records;
  Mode m_mode = kOnePlayer;
  TableMode m_tableMode = kJudgesTable;
  ScoreData m_judged;
  TransitionArrival m_arrival;
};

// 1234567 as "1,234,567".
void FormatScore(std::span<char> text, int score);

}  // namespace Frontend
