// The wheel of couples: each one's card, with the trophy that it has won.
#pragma once

#include "frontend/data/profile.h"
#include "frontend/menu/couple_items.h"

namespace Frontend {

class CharacterSelectMenuItem : public MenuItem {
 public:
  CharacterSelectMenuItem(Frontend& fe, const PairData& pair);

  void Update() override;
  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override;
  float GetHeight() const override { return m_card.GetHeight(); }
  void SetFocus(bool focus) override;
  void SetLock(bool locked) override;

  const PairData& GetPair() const { return *m_card.GetPair(); }

 private:
  void RenderPair(const qorMath::AABBox& box) const { m_card.Render(box); }
  void RenderTrophy(const qorMath::AABBox& box) const;
  // Null for a couple that has completed no set.
  const uint32_t* GetTrophyTexture() const;

  PairMenuItem m_card;
  SpriteMenuItem m_trophy;
  const Profile& m_profile;
  const TextureSet& m_textures;
};

class CharacterSelectMenu : public Menu {
 public:
  explicit CharacterSelectMenu(Frontend& fe);

  // Null when there are no couples.
  const PairData* GetSelectedPair() const { return m_pairs[GetIndex()]; }

 private:
  void GenerateItems(Frontend& fe);

  const PairDB& m_pairs;
};

}  // namespace Frontend
