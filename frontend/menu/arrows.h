// Things to point at beside a menu: the sliders' arrows, rectangles that react to the pointer,
// and the pair of balls that turn a carousel.
#pragma once

#include <cstdint>

#include "frontend/menu/menu.h"

namespace Frontend {

class Frontend;

enum ArrowDir : int { kArrowLeft, kArrowRight, kArrowUp, kArrowDown };

extern uint32_t g_left;
extern uint32_t g_right;
extern uint32_t g_up;
extern uint32_t g_down;

void LoadArrows();
uint32_t GetTex(ArrowDir direction);
float ArrowWidth(ArrowDir direction);
float ArrowHeight(ArrowDir direction);
// From its top-left corner, in the current colour.
void RenderArrow(ArrowDir direction, float x, float y);

class WiiBoxedRegion {
 public:
  explicit WiiBoxedRegion(Frontend& fe) : m_fe(fe) {}
  virtual ~WiiBoxedRegion() = default;

  // Buzzes the remote when the pointer enters.
  virtual void Update();

  bool IsOver() const { return m_over; }
  // A is down while the pointer is over the region.
  bool IsHeld() const { return m_held; }
  // A has just gone down there.
  bool IsPressed() const { return m_pressed; }

  qorMath::AABBox m_box;
  int m_controller = 0;

 private:
  void UpdateFlags();
  static void TriggerNudge();

  Frontend& m_fe;
  bool m_over = false;
  bool m_held = false;
  bool m_pressed = false;
};

class WiiTexturedBoxedRegion : public WiiBoxedRegion {
 public:
  using WiiBoxedRegion::WiiBoxedRegion;

  void Render() const;

  uint32_t m_normalTexture = 0;
  uint32_t m_overTexture = 0;
  uint32_t m_heldTexture = 0;
};

// The up ball sits in the box's top-left corner and the down ball in its bottom-left one.
class WiiArrowBalls {
 public:
  WiiArrowBalls(Frontend& fe, Menu& menu);

  void Update(const qorMath::AABBox& box);
  // Draws the balls where the last Update put them.
  void Render(const qorMath::AABBox& box);
  void SetController(int controller);

  qorMath::AABBox ComputeTopBox(const qorMath::AABBox& box) const;
  qorMath::AABBox ComputeBottomBox(const qorMath::AABBox& box) const;
  float TextureWidth() const;
  float TextureHeight() const;

  const WiiBoxedRegion& GetUpBall() const { return m_up; }
  const WiiBoxedRegion& GetDownBall() const { return m_down; }

  // Moves the up ball by this much and the down ball by as much the other way.
  qorMath::vector3 m_offset;

 private:
  Frontend& m_fe;
  WiiTexturedBoxedRegion m_up;
  WiiTexturedBoxedRegion m_down;
  Menu& m_menu;
};

}  // namespace Frontend
