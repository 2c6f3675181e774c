// The menu entries that show records of the databases: a couple's card and a dance style's icon.
#pragma once

#include "frontend/menu/menu_items.h"

namespace Frontend {

class Frontend;

// The portrait on its card, dark unless focused and unlocked, with the names below it.
class PairMenuItem : public MenuItem {
 public:
  explicit PairMenuItem(Frontend& fe);

  void Update() override;
  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override { return m_portrait.GetWidth(); }
  float GetHeight() const override;
  void SetFocus(bool focus) override;

  // Nothing is drawn for a null couple.
  void SetPair(const PairData* pair);
  const PairData* GetPair() const { return m_pair; }
  void SetBG(bool lit);
  void ShowNames(bool show) { m_showNames = show; }

 private:
  const TextureSet& m_textures;
  const PairData* m_pair = nullptr;
  SpriteMenuItem m_portrait;
  SpriteMenuItem m_background;
  TextMenuItem m_maleName;
  TextMenuItem m_femaleName;
  SpriteMenuItem m_lock;
  bool m_showNames = true;
};

class StyleMenuItem : public MenuItem {
 public:
  StyleMenuItem(const StyleData* style, const TextureSet& textures);

  void Render(const qorMath::AABBox& box) const override { m_icon.Render(box); }
  float GetWidth() const override;
  float GetHeight() const override { return m_icon.GetHeight(); }

  // Nothing is drawn for a null style.
  void SetStyle(const StyleData* style);
  const StyleData* GetStyle() const { return m_style; }

 private:
  const TextureSet& m_textures;
  const StyleData* m_style = nullptr;
  SpriteMenuItem m_icon;
};

}  // namespace Frontend
