// The list of a couple's dances, in the order of their rounds, beside the wheel of couples.
#pragma once

#include "engine/text/font.h"
#include "frontend/data/unlocks.h"
#include "frontend/menu/couple_items.h"

namespace Frontend {

class CharacterSelectSongList {
 public:
  explicit CharacterSelectSongList(Frontend& fe);

  void Render(const PairData& pair, float x, float y) const;

 private:
  void CreateStyleItems();
  const StyleMenuItem* GetStyleItem(const SongData& song) const;

  // These two move the position on, past what they have drawn.
  void RenderTitle(float x, float& y) const;
  void RenderIcon(const SongData& song, const QorFont::Font& font, float& x, float y) const;

  void RenderSong(int index, const SongData& song, float x, float y) const;
  void RenderLockedSong(float x, float y) const;
  void RenderUnlockedSong(const SongData& song, const QorFont::Font& font, float x, float y) const;

  const FEData& m_data;
  const TextureSet& m_textures;
  const ProfileUnlocks& m_unlocks;
  RecordList<StyleMenuItem> m_styleItems;
};

}  // namespace Frontend
