/*
 * Places a menu's items in a column or on an arc, draws them, and turns the pointer's position
 * into a current item. Drawing and pointer tests work from the same geometry, so a change to one
 * must be matched in the other. A pointer test ends by telling both the pointer and the menu what
 * was hit, and the menu's m_bFocus then allows a choice. Under automatic testing the pointer is
 * ignored and the menu simply gets the focus.
 */
#include "frontend/menu/menu_renderers.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/assert.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/pointer.h"

namespace Frontend {
namespace {

using qorMath::AABBox;

// Bounds a wheel so small that it never leaves the screen.
constexpr int kMostItemsPerSide = 64;

bool IsPointedAt(const Menu& menu, const AABBox& box) {
  const qorIO::Pad* pad = g_FE->GetController(menu.m_iController);
  return pad && PointsInto(*pad, box);
}

// Ends a pointer test that hit the object, or hit nothing.
void ReportPointer(Menu& menu, int object) {
  PointerSetObject(object);
  menu.m_bFocus = object != kNoPointerObject;
  menu.m_bMovePrev = menu.m_bMoveNext = false;
}

// The item that many places on, or back when negative; null past the end of a plain list.
const MenuItem* Neighbour(const MenuItem* item, int places) {
  for (; item && places > 0; --places) item = item->m_pNext;
  for (; item && places < 0; ++places) item = item->m_pPrev;
  return item;
}

// Calls `visit` with each item's position in the column, and its box at its own width.
void WalkColumn(const Menu& menu, const AABBox& box, auto visit) {
  // The column is centred as if it had no gaps, so they push the lower items down.
  const qorMath::vector3 centre = Centre(box);
  // Three items 0.1 high in a box centred on 0.5 start at 0.5 - 0.15 = 0.35, then at 0.47 and
  // 0.59.
  float top = centre.y - VertMenuRenderer::TotalHeight(menu) / 2;
  int index = 0;
  for (const MenuItem& item : menu) {
    visit(index++, BoxAt(centre.x - item.GetWidth() / 2, top, item.GetWidth(), item.GetHeight()));
    top += item.GetHeight() + SPACER;
  }
}

}  // namespace

float VertMenuRenderer::TotalHeight(const Menu& menu) {
  float total = 0.0f;
  for (const MenuItem& item : menu) total += item.GetHeight();
  return total;
}

float VertMenuRenderer::WidestItemWidth(const Menu& menu) {
  float widest = -1.0f;
  for (const MenuItem& item : menu) widest = std::max(widest, item.GetWidth());
  return widest;
}

AABBox VertMenuRenderer::GetItemBox(const Menu& menu, const AABBox& box, int index) {
  AABBox found;
  WalkColumn(menu, box, [&](int position, const AABBox& own) {
    if (position == index) found = own;
  });
  // Gives the whole column one width: an item 0.2 wide in a column of 0.3 gains 0.05 on each side.
  // The pointer test keeps to the item's own width.
  return Grown(found, (WidestItemWidth(menu) - Width(found)) / 2, 0.0f);
}

void VertMenuRenderer::GetSelectBox(AABBox& out, const Menu& menu, const AABBox& box) const {
  out = GetItemBox(menu, box, menu.GetIndex());
}

void VertMenuRenderer::Render(const Menu& menu, const AABBox& box) {
  if (!menu.m_pCurrent) return;
  AABBox current;
  // The current item is the anchor. Its neighbours are stacked outwards from this box, so an
  // override of GetSelectBox moves the entire column.
  GetSelectBox(current, menu, box);
  menu.m_pCurrent->Render(current);
  RenderPrevItems(menu, current);
  RenderNextItems(menu, current);
}

void VertMenuRenderer::RenderPrevItems(const Menu& menu, AABBox box) {
  for (const MenuItem* item = menu.m_pCurrent->m_pPrev; item; item = item->m_pPrev) {
    box.max.y = box.min.y - SPACER;
    box.min.y = box.max.y - item->GetHeight();
    // An item partly on the screen is still drawn. A ring has no null link, so there this test is
    // what ends the loop.
    if (box.max.y < 0.0f) break;
    item->Render(box);
  }
}

void VertMenuRenderer::RenderNextItems(const Menu& menu, AABBox box) {
  for (const MenuItem* item = menu.m_pCurrent->m_pNext; item; item = item->m_pNext) {
    box.min.y = box.max.y + SPACER;
    box.max.y = box.min.y + item->GetHeight();
    if (box.min.y > 1.0f) break;
    item->Render(box);
  }
}

void VertMenuRenderer::UpdateMenu(Menu* menu, const AABBox& box) {
  if (AutoTest::g_autoTesting) {
    menu->m_bFocus = true;
    menu->m_bMovePrev = menu->m_bMoveNext = false;
    return;
  }
  int object = kNoPointerObject;
  WalkColumn(*menu, box, [&](int index, const AABBox& own) {
    if (!IsPointedAt(*menu, own)) return;
    // Locked items can become current here. With no hit the current item stays, but the menu loses
    // the focus.
    menu->SetIndex(index);
    object = PointerObject(menu, index);
  });
  ReportPointer(*menu, object);
}

PairMenuRenderer::PairMenuRenderer(Frontend& fe, const PairData* pair, MenuRenderer& inner)
    : m_inner(inner), m_couple(fe) {
  m_couple.SetPair(pair);
  m_couple.SetFocus(true);
  m_couple.ShowNames(false);
}

AABBox PairMenuRenderer::GetMenuBox(const AABBox& box) const {
  AABBox below = box;
  // With a card 0.2 high and no gap, a box from 0 to 1 becomes 0.2 to 1, and a column in it
  // centres on 0.6.
  below.min.y += m_gap + m_couple.GetHeight();
  return below;
}

void PairMenuRenderer::Render(const Menu& menu, const AABBox& box) {
  m_couple.Render(BoxAt(box.min.x, box.min.y + m_gap, Width(box), m_couple.GetHeight()));
  m_inner.Render(menu, GetMenuBox(box));
}

void PairMenuRenderer::UpdateMenu(Menu* m, const AABBox& box) {
  if (QOR_ASSERT(m)) m_inner.UpdateMenu(m, GetMenuBox(box));
}

// The hub goes one radius off the box's centre, which is then where the resting slot falls.
void CircleMenuRenderer::PlaceCircle(const Menu& menu, const AABBox& box) {
  m_centre = Centre(box);
  if (menu.m_bVertical) {
    m_centre.x += m_radius;
  } else {
    m_centre.y -= m_radius;
  }
}

float CircleMenuRenderer::GetStartTheta(const Menu& menu) const {
  const float rest = menu.m_bVertical ? 0.0f : qorMath::kPi / 2;
  // As m_fLerp decays to 0, the arc turns back to its resting angle. Drawing and pointer tests
  // both start from this angle.
  return rest + m_step * qorMath::SinInterp(menu.m_fLerp);
}

AABBox CircleMenuRenderer::GetItemBox(const MenuItem& item, float theta) const {
  // With a radius of 0.5 and the hub at (1.0, 0.5), angle 0 gives (0.5, 0.5) and angle 0.2 about
  // (0.51, 0.60). Larger angles lie further down, or further right in a horizontal carousel.
  const float x = m_centre.x - m_radius * std::cos(theta);
  const float y = m_centre.y + m_radius * std::sin(theta);
  return Grown(BoxAt(x, y, 0.0f, 0.0f), item.GetWidth() / 2, item.GetHeight() / 2);
}

void CircleMenuRenderer::Render(const Menu& menu, const AABBox& box) {
  PlaceCircle(menu, box);
  // The current item sits m_iOffset slots from the centre, so with an offset of 2 the centre item
  // is two places back.
  const MenuItem* centre = Neighbour(menu.m_pCurrent, -menu.m_iOffset);
  if (!centre) return;
  const float theta = GetStartTheta(menu);
  centre->Render(GetItemBox(*centre, theta));
  RenderSide(*centre, theta, -1);
  RenderSide(*centre, theta, +1);
}

void CircleMenuRenderer::RenderSide(const MenuItem& centre, float theta, int direction) const {
  const int limit = m_sideLimit > 0 ? m_sideLimit : kMostItemsPerSide;
  const MenuItem* item = &centre;
  for (int k = 1; k <= limit; ++k) {
    item = Neighbour(item, direction);
    if (!item) break;
    const AABBox box = GetItemBox(*item, theta + static_cast<float>(direction * k) * m_step);
    // A ring too short for the arc repeats its items until one falls off the screen or the limit
    // is reached.
    if (Offscreen(box)) break;
    item->Render(box);
  }
}

void CircleMenuRenderer::UpdateMenu(Menu* menu, const AABBox& box, int n) {
  PlaceCircle(*menu, box);
  if (AutoTest::g_autoTesting) {
    // Of the two requests, UpdateControls takes the forwards one.
    menu->m_bFocus = menu->m_bMovePrev = menu->m_bMoveNext = true;
    return;
  }
  int object = kNoPointerObject;
  // No slot is tested during a slide, so the menu has no focus and A chooses nothing until it
  // ends.
  for (int slot = -n; slot <= n && !menu->Moving(); ++slot) {
    const MenuItem* item = Neighbour(menu->m_pCurrent, slot - menu->m_iOffset);
    if (!item || item->m_bLocked) continue;
    const float theta = GetStartTheta(*menu) + static_cast<float>(slot) * m_step;
    if (!IsPointedAt(*menu, GetItemBox(*item, theta))) continue;

    menu->SetCarouselSlot(slot);
    // Adding n keeps the part number between 0 and 2n. The first hit ends the search, so the lower
    // slot wins where boxes overlap.
    object = PointerObject(menu, slot + n);
    break;
  }
  ReportPointer(*menu, object);
}

}  // namespace Frontend
