// The layout of the part and difficulty choices: a column of buttons between the title and the
// prompts, below the couple's card if that is shown.
#pragma once

#include "frontend/menu/menu_renderers.h"
#include "frontend/screens/framework/screen.h"

namespace Frontend {

class CoupleColumn {
 public:
  CoupleColumn(Frontend& fe, const PairData* pair, bool showPair)
      : m_withCard(fe, pair, m_column), m_showPair(showPair) {}

  void UpdateMenu(Menu* menu) { Renderer().UpdateMenu(menu, kBox); }
  void Render(const Menu& menu) { Renderer().Render(menu, kBox); }

 private:
  static constexpr qorMath::AABBox kBox{{0.0f, Screen::BlendHeight()},
                                        {1.0f, 1.0f - Screen::BlendHeight()}};

  MenuRenderer& Renderer() {
    if (m_showPair) return m_withCard;
    return m_column;
  }

  VertMenuRenderer m_column;
  PairMenuRenderer m_withCard;
  bool m_showPair;
};

}  // namespace Frontend
