// The layouts of a menu. Each draws the items into a box and finds the one under the pointer.
// They keep nothing between frames, so screens make one wherever they need it.
#pragma once

#include "frontend/menu/couple_items.h"
#include "frontend/menu/menu.h"

namespace Frontend {

// The gap between the items of a column.
inline constexpr float SPACER = 0.02f;

class MenuRenderer {
 public:
  virtual void Render(const Menu& menu, const qorMath::AABBox& box) = 0;
  virtual void UpdateMenu(Menu* menu, const qorMath::AABBox& box) = 0;
  virtual ~MenuRenderer() = default;
};

// A column on the box's centre.
class VertMenuRenderer : public MenuRenderer {
 public:
  void Render(const Menu& menu, const qorMath::AABBox& box) override;
  void UpdateMenu(Menu* menu, const qorMath::AABBox& box) override;
  // Where the current item is drawn.
  virtual void GetSelectBox(qorMath::AABBox& out, const Menu& menu,
                            const qorMath::AABBox& box) const;

  // Where the item at that position is drawn.
  static qorMath::AABBox GetItemBox(const Menu& menu, const qorMath::AABBox& box, int index);
  static float WidestItemWidth(const Menu& menu);
  // Without the gaps.
  static float TotalHeight(const Menu& menu);

 private:
  static void RenderPrevItems(const Menu& menu, qorMath::AABBox box);
  static void RenderNextItems(const Menu& menu, qorMath::AABBox box);
};

// A couple's card, above a menu that another renderer lays out.
class PairMenuRenderer : public MenuRenderer {
 public:
  PairMenuRenderer(Frontend& fe, const PairData* pair, MenuRenderer& inner);

  void Render(const Menu& menu, const qorMath::AABBox& box) override;
  void UpdateMenu(Menu* m, const qorMath::AABBox& box) override;

  // What is left of the box below the card.
  qorMath::AABBox GetMenuBox(const qorMath::AABBox& box) const;

 private:
  MenuRenderer& m_inner;
  PairMenuItem m_couple;
  float m_gap = 0.0f;
};

// A carousel: items on an arc through the box's centre, which turns by one step with each move.
class CircleMenuRenderer {
 public:
  // `step` is the angle between neighbours, in radians. The spacing has no effect.
  CircleMenuRenderer(float radius, float step, float /*spacing*/)
      : m_radius(radius), m_step(step) {}

  // How far the drawing goes from the middle, in items; with 0 it goes to the edge of the screen.
  void SetSideLimit(int limit) { m_sideLimit = limit; }

  void Render(const Menu& menu, const qorMath::AABBox& box);
  // The pointer can reach the centre slot and `n` slots on each side of it.
  void UpdateMenu(Menu* menu, const qorMath::AABBox& box, int n);

  // Only meaningful after Render or UpdateMenu has placed the circle.
  qorMath::AABBox GetItemBox(const MenuItem& item, float theta) const;
  // The angle of the centre slot.
  float GetStartTheta(const Menu& menu) const;

 private:
  void PlaceCircle(const Menu& menu, const qorMath::AABBox& box);
  void RenderSide(const MenuItem& centre, float theta, int direction) const;

  float m_radius;
  float m_step;
  qorMath::vector3 m_centre;
  int m_sideLimit = 0;
};

// A carousel's step, from degrees.
constexpr float StepAngle(float degrees) { return 2.0f * qorMath::kPi * degrees / 360.0f; }

}  // namespace Frontend
