// Opens a regular game, alone or in co-op: choosing a couple starts its set of rounds.
#pragma once

#include "frontend/screens/selection/carousel_screen.h"
#include "frontend/screens/selection/couple_menu.h"
#include "frontend/screens/selection/couple_song_list.h"

namespace Frontend {

class CharacterSelectScreen : public CarouselScreen {
 public:
  explicit CharacterSelectScreen(Frontend& fe);

  void Render() override;
  void OnEnter() override;

 private:
  void HandleSelection(ScreenSlot* slot) override;
  void SetLocks();
  bool CanBeChosen(const PairData& pair) const;

  CharacterSelectMenu m_menu;
  CharacterSelectSongList m_songList;
};

// Such a couple could never finish, so the screen treats it as locked.
void ReportCouplesWithoutFullSet(const FEData& data);

}  // namespace Frontend
