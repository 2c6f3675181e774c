// Opens quick play, both versus games and the training room: a wheel of songs, with a bar of
// information about the current one.
#pragma once

#include "frontend/screens/selection/carousel_screen.h"
#include "frontend/screens/selection/song_info_bar.h"
#include "frontend/screens/selection/song_menu.h"

namespace Frontend {

class SongSelectScreen : public CarouselScreen {
 public:
  SongSelectScreen(Frontend& fe, const SongDB& songs);

  void Render() override;
  void OnEnter() override;

  void PrependList(const SongDB& songs) { m_menu.PrependList(songs); }

  // The bar, and its three parts.
  bool m_showInfoBar = true;
  bool m_showPair = true;
  bool m_showHighScores = true;
  bool m_showStyle = true;

 private:
  void HandleSelection(ScreenSlot* slot) override;
  void UpdateTimer();
  void RenderInfoBar() const;

  SongSelectMenu m_menu;
  SongSelInfoBar m_infoBar;
  int m_slideTimer = 0;  // In updates.
};

}  // namespace Frontend
