/*
 * Handles what the pointer can touch beside a menu, and the plain arrow pictures. Each frame a
 * region compares the pad's pointer and A button with its box and keeps the answer in three flags,
 * which drawing and callers then read. The pair of balls places its two regions from the menu's
 * box, updates them and turns presses into menu moves. Update must therefore come before Render.
 */
#include "frontend/menu/arrows.h"

#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/pointer.h"

namespace Frontend {
namespace {

void RenderBall(WiiTexturedBoxedRegion& ball, const TextureSet::OffOn& looks) {
  // Over and held share the lit picture, so a ball looks the same whether or not A is down.
  ball.m_normalTexture = looks.off;
  ball.m_overTexture = ball.m_heldTexture = looks.on;
  ball.Render();
}

}  // namespace

uint32_t g_left = 0;
uint32_t g_right = 0;
uint32_t g_up = 0;
uint32_t g_down = 0;

void LoadArrows() {
  // Until this has run, the four handles are 0.
  g_left = TextureManager::LoadTexture("frontend/arrow_left");
  g_right = TextureManager::LoadTexture("frontend/arrow_right");
  g_up = TextureManager::LoadTexture("frontend/arrow_up");
  g_down = TextureManager::LoadTexture("frontend/arrow_down");
}

uint32_t GetTex(ArrowDir direction) {
  switch (direction) {
    case kArrowLeft:
      return g_left;
    case kArrowRight:
      return g_right;
    case kArrowUp:
      return g_up;
    case kArrowDown:
      return g_down;
  }
  return 0;
}

float ArrowWidth(ArrowDir direction) { return TextureScreenSize(GetTex(direction)).w; }

float ArrowHeight(ArrowDir direction) { return TextureScreenSize(GetTex(direction)).h; }

void RenderArrow(ArrowDir direction, float x, float y) { DrawTextureTL(GetTex(direction), x, y); }

void WiiBoxedRegion::Update() {
  const bool wasOver = m_over;
  UpdateFlags();
  // Only the change from outside to inside buzzes; a pointer that stays over the region does not
  // repeat it.
  if (m_over && !wasOver) TriggerNudge();
}

void WiiBoxedRegion::UpdateFlags() {
  const qorIO::Pad& pad = *m_fe.GetController(m_controller);
  m_over = m_box.Contains({pad.GetPointerX(), pad.GetPointerY()});
  // Each flag requires the one before it. If A goes down outside and the pointer then slides in,
  // the region is held but not pressed, so a drag triggers nothing.
  m_held = m_over && pad.IsHeld(qorIO::Pad::kButtonA);
  m_pressed = m_held && pad.IsPressed(qorIO::Pad::kButtonA);
}

void WiiBoxedRegion::TriggerNudge() { PointerNudge(); }

void WiiTexturedBoxedRegion::Render() const {
  const uint32_t texture = IsHeld() ? m_heldTexture : IsOver() ? m_overTexture : m_normalTexture;
  if (!texture) return;
  qorGlSetTexture(texture);
  qorGlDrawSpriteTL(m_box.min.x, m_box.min.y, m_box.min.z, Width(m_box), Height(m_box));
}

WiiArrowBalls::WiiArrowBalls(Frontend& fe, Menu& menu)
    : m_fe(fe), m_up(fe), m_down(fe), m_menu(menu) {}

void WiiArrowBalls::SetController(int controller) {
  m_up.m_controller = m_down.m_controller = controller;
}

float WiiArrowBalls::TextureWidth() const {
  // The unlit up ball's size serves both balls in every state; the other pictures are stretched to
  // it.
  return TextureScreenSize(m_fe.m_textures.m_arrowBallUp.off).w;
}

float WiiArrowBalls::TextureHeight() const {
  return TextureScreenSize(m_fe.m_textures.m_arrowBallUp.off).h;
}

qorMath::AABBox WiiArrowBalls::ComputeTopBox(const qorMath::AABBox& box) const {
  return BoxAt(box.min.x + m_offset.x, box.min.y + m_offset.y, TextureWidth(), TextureHeight());
}

qorMath::AABBox WiiArrowBalls::ComputeBottomBox(const qorMath::AABBox& box) const {
  const float top = box.max.y - TextureHeight();
  // The offset is mirrored: with a box bottom of 0.9, a height of 0.1 and an offset of 0.02, this
  // ball's top is 0.78, while the up ball moves down by 0.02.
  return BoxAt(box.min.x - m_offset.x, top - m_offset.y, TextureWidth(), TextureHeight());
}

void WiiArrowBalls::Update(const qorMath::AABBox& box) {
  // The boxes must be placed before the regions update, or the pointer would be tested against
  // last frame's positions.
  m_up.m_box = ComputeTopBox(box);
  m_down.m_box = ComputeBottomBox(box);
  m_up.Update();
  m_down.Update();
  if (m_up.IsPressed()) m_menu.MoveToPrev();
  if (m_down.IsPressed()) m_menu.MoveToNext();
}

void WiiArrowBalls::Render(const qorMath::AABBox& /*box*/) {
  RenderBall(m_up, m_fe.m_textures.m_arrowBallUp);
  RenderBall(m_down, m_fe.m_textures.m_arrowBallDown);
}

}  // namespace Frontend
