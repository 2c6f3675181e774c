// The trophy at the end of a couple's last round. Entering it marks the couple completed and
// unlocks the next one; leaving it offers to save.
#pragma once

#include <span>

#include "frontend/data/game_data.h"
#include "frontend/screens/framework/transition_screen.h"

namespace Frontend {

struct ProfileUnlocks;

class SetCompletedScreen : public Screen {
 public:
  explicit SetCompletedScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  // The headline, and the line about what the set has won, which may be empty.
  void SprintfMessage1(std::span<char> text) const;
  void SprintfMessage2(std::span<char> text) const;

 private:
  ProfileUnlocks& Unlocks() const;
  void RecordCompletion();
  // Whether this set was the last one missing at its difficulty.
  bool CompletedThisGo() const;

  int Trophy() const;
  void StartTrophy();
  void UpdatePrompt();
  void UpdateVoiceOver();

  void RenderTrophy() const;
  void RenderCongratulations() const;
  void SprintfUnlockMessage(std::span<char> text) const;
  void SprintfCompletedMessage(std::span<char> text) const;
  const char* GetDifficultyString() const;

  const FEData& m_data;
  const GameInput& m_gameIn;
  const PairData* m_unlockedPair = nullptr;
  bool m_unlockedForAmateurToo = false;
  bool m_firstCompletion = false;
  int m_voFrames = 0;
  bool m_leaveRequested = false;
  bool m_trophyStarted = false;
  TransitionDeparture m_departure;
  float m_timer = 0.0f;
};

}  // namespace Frontend
