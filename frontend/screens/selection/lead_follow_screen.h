// Which of the couple player 1 dances: the man, who leads, or the woman, who follows. Each has
// steps of their own, and comments of their own from the judges.
#pragma once

#include "frontend/menu/couple_items.h"
#include "frontend/menu/menu_screen.h"

namespace Frontend {

class LeadFollowScreen : public MenuScreen {
 public:
  explicit LeadFollowScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;

  // No couple is shown, and the buttons name the parts, not the dancers.
  void SetTrainingMode(bool training) { m_trainingMode = training; }

 private:
  // Null for a song that no couple dances.
  const PairData* GetPairData() const;
  void SetButtonText(const PairData* pair);

  bool m_trainingMode = false;
  PairMenuItem m_couple;
  BoxTextMenuItem m_leadItem;
  BoxTextMenuItem m_followItem;
};

}  // namespace Frontend
