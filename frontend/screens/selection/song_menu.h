// The wheel of songs: each one's title in a box, or the lock label while its couple is locked.
#pragma once

#include "frontend/menu/menu_items.h"

namespace Frontend {

class Frontend;

class SongSelectMenuItem : public MenuItem {
 public:
  // The margin is added to the box's width and to its height.
  SongSelectMenuItem(const TextureSet& textures, const SongData& song, float margin);

  void Update() override;
  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override { return m_title.GetWidth() + m_margin; }
  float GetHeight() const override { return m_title.GetHeight() + m_margin; }
  void SetFocus(bool focus) override;

  const SongData& GetSong() const { return m_song; }

 private:
  const SongData& m_song;
  BoxTextMenuItem m_title;
  SpriteMenuItem m_lock;
  float m_margin;
};

class SongSelectMenu : public Menu {
 public:
  SongSelectMenu(Frontend& fe, const SongDB& songs);

  // Puts the songs, in their order, in front of those already there.
  void PrependList(const SongDB& songs);
  void RefreshLocks();
  // The current item's; null when there are no songs.
  const SongData* Song() const;

 private:
  Frontend& m_fe;
};

}  // namespace Frontend
