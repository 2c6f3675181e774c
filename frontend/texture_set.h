// The textures that the frontend's screens share. The screens are built before the textures are
// loaded, so whatever keeps one keeps the address of its handle.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/data/fe_data.h"

namespace Frontend {

class TextureSet {
 public:
  static constexpr int kNumLoadingScreens = 13;
  static constexpr int kNumMenuBlades = 12;
  static constexpr int kNumMenuHighlights = 5;

  struct Corners {
    uint32_t topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
  };
  struct Edges {
    uint32_t top = 0, right = 0, bottom = 0, left = 0;
  };
  struct BoxParts {
    uint32_t topLeft = 0, top = 0, topRight = 0;
    uint32_t left = 0, centre = 0, right = 0;
    uint32_t bottomLeft = 0, bottom = 0, bottomRight = 0;
  };
  // A widget's look without the focus and with it.
  struct OffOn {
    uint32_t off = 0, on = 0;
  };
  struct Titles {
    uint32_t options = 0, songSelect = 0, highScore = 0, difficultySelect = 0;
    uint32_t dancerSelect = 0, coupleSelect = 0, pauseMenu = 0, dances = 0;
  };
  struct PromptWords {
    uint32_t select = 0, proceed = 0, back = 0, skip = 0, cancel = 0, confirm = 0, erase = 0;
  };

  explicit TextureSet(const FEData& data);
  TextureSet(const TextureSet&) = delete;
  TextureSet& operator=(const TextureSet&) = delete;

  void Load();

  // Each gives null for what is not in the name table.
  const uint32_t* GetByName(const char* name) const;
  const uint32_t* GetPairPortrait(const PairData& pair) const;
  const uint32_t* GetStyleIcon(const StyleData& style) const;

  uint32_t m_legal = 0;
  uint32_t m_background = 0;
  uint32_t m_logo = 0;
  // The frame round the judges' videos.
  Corners m_cornerMasks;
  Corners m_frameCorners;
  Edges m_frameEdges;
  OffOn m_boxMid;
  BoxParts m_selectedBox;
  BoxParts m_plainBox;
  uint32_t m_loadingScreens[kNumLoadingScreens] = {};
  OffOn m_boxCouples;
  OffOn m_boxNarrow;
  uint32_t m_menuBlades[kNumMenuBlades] = {};
  uint32_t m_menuHighlights[kNumMenuHighlights] = {};
  uint32_t m_blend = 0;
  uint32_t m_bar = 0;
  uint32_t m_bumperTip = 0;
  uint32_t m_bumperMain = 0;
  uint32_t m_lockedText = 0;
  uint32_t m_trophyAmateur = 0;
  uint32_t m_trophyLocked = 0;
  uint32_t m_trophyPro = 0;
  uint32_t m_transitionBar = 0;
  uint32_t m_playerBadges[2] = {};
  OffOn m_arrowBallUp;
  OffOn m_arrowBallDown;
  Titles m_titles;
  PromptWords m_prompts;

 private:
  static constexpr int MAX = 40;

  struct NamedTexture {
    const char* name;
    const uint32_t* texture;
  };

  void InitPairPortraits();
  void InitStyleIcons();
  // The table keeps both pointers.
  void AddNamed(const uint32_t* texture, const char* name);

  void LoadFrameParts();
  void LoadMainMenuParts();
  void LoadPairPortraits();
  void LoadStyleIcons();
  void LoadBoxParts();

  NamedTexture m_named[MAX] = {};  // Sorted by name.
  int m_num = 0;
  const FEData& m_data;
  std::span<uint32_t> m_portraits;   // In the order of the couples.
  std::span<uint32_t> m_styleIcons;  // In the order of the styles.
};

// Loads "frontend/<prefix>box_popup_<part><suffix>" for each of a box's nine parts.
TextureSet::BoxParts LoadBoxPartSet(const char* prefix, const char* suffix);

// The framed box of the results screens, in the current colour.
void RenderBox(float x, float y, float w, float h, bool selected);

}  // namespace Frontend
