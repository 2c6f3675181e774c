// What the song selection tells about the current song: its couple, its three best scores and its
// dance style.
#pragma once

#include "frontend/menu/couple_items.h"

namespace Frontend {

class SongSelInfoBar {
 public:
  explicit SongSelInfoBar(Frontend& fe);

  // A null song changes nothing.
  void SetSong(const SongData* song);
  void Update();
  // Draws nothing at all for a song that no couple dances.
  void Render(const qorMath::AABBox& box, bool showPair, bool showHighScores, bool showStyle) const;

 private:
  void RenderHighScores(qorMath::AABBox box) const;
  // Moves the top of the box down past the heading.
  void RenderHighScoreHeading(qorMath::AABBox& box) const;
  void RenderHighScoreList(const qorMath::AABBox& box) const;

  const SongData* m_song = nullptr;
  PairMenuItem m_couple;
  Frontend& m_fe;
  StyleMenuItem m_style;
};

}  // namespace Frontend
