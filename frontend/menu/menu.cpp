/*
 * Links items into a plain list or a ring, keeps one of them current, and moves that choice by
 * button, request or index. Update runs the items, hands out the focus, then reads the pad and
 * decays the slide, so a move by button reaches the items' focus on the next Update. The choice
 * itself changes at once; m_fLerp only tells a renderer how much of the slide is left to draw.
 */
#include "frontend/menu/menu.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/assert.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/menu/menu_renderers.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

using qorIO::Pad;

constexpr float DURATION = 0.25f;  // Seconds that a slide takes.
constexpr float kAtRest = 0.001f;
constexpr float kRepeatStart = 0.75f;
constexpr float kBackwards = -1.0f;
constexpr float kForwards = 1.0f;

}  // namespace

bool Offscreen(const qorMath::AABBox& box) {
  // A box that only touches an edge of the screen still counts as on it.
  return box.min.y > 1.0f || box.min.x > 1.0f || box.max.y < 0.0f || box.max.x < 0.0f;
}

void StartCarouselRepeat(Pad& pad, float rate) {
  pad.m_bAutoRepeat = true;
  pad.SetAutoRepeatStart(kRepeatStart);
  pad.SetAutoRepeatRate(rate);
}

void StopCarouselRepeat(Pad& pad) {
  pad.m_bAutoRepeat = false;
  pad.ResetAutoRepeatVariables();
}

void MenuItem::Append(MenuItem* item) {
  // In a ring the last item is the one that links back to this one. Passing the chain's own first
  // item, as MakeLoop does, closes the ring.
  MenuItem* last = this;
  while (last->m_pNext && last->m_pNext != this) last = last->m_pNext;
  last->m_pNext = item;
  item->m_pPrev = last;
}

void Menu::Append(MenuItem* item) {
  if (!QOR_ASSERT(item)) return;
  item->m_pNext = item->m_pPrev = nullptr;
  if (m_pFirst) {
    m_pFirst->Append(item);
  } else {
    m_pFirst = item;
  }
  Addition(item);
}

void Menu::Prepend(MenuItem* item) {
  if (!QOR_ASSERT(item)) return;
  item->m_pNext = m_pFirst;
  // In a ring the first item's m_pPrev is the last item, so the new one goes in between and the
  // ring stays closed. In a plain list it is null.
  item->m_pPrev = m_pFirst ? m_pFirst->m_pPrev : nullptr;
  if (item->m_pNext) item->m_pNext->m_pPrev = item;
  if (item->m_pPrev) item->m_pPrev->m_pNext = item;
  m_pFirst = item;
  Addition(item);
}

void Menu::Addition(MenuItem* item) {
  ++m_iCount;
  if (!m_pCurrent) m_pCurrent = item;
}

void Menu::MakeLoop() {
  if (m_iCount >= 2) m_pFirst->Append(m_pFirst);
}

void Menu::Update() {
  for (MenuItem& item : *this) item.Update();
  if (Empty()) return;
  if (!m_pCurrent) SetIndex(0);
  SetFocus();
  UpdateControls();
  UpdateLerp();
}

void Menu::SetFocus() {
  for (MenuItem& item : *this) item.SetFocus(&item == m_pCurrent && m_bFocus);
}

void Menu::UpdateControls() {
  if (!m_bEnabled) return;
  const Pad* pad = g_FE->GetController(m_iController);
  if (!pad) return;
  // A button only auto-repeats while it is asked about in every frame.
  pad->IsPressed(Pad::kButtonA);
  if (!m_bDPad) return;

  const bool backwards = pad->IsPressed(GetBackwardsButton(), Pad::kOnlyThisButton);
  const bool forwards = pad->IsPressed(GetForwardsButton(), Pad::kOnlyThisButton);
  // A button wins over a request, and forwards over backwards.
  MenuItem* target = nullptr;
  float direction = kForwards;
  if (forwards || (m_bMoveNext && !backwards)) {
    target = Selectable(&MenuItem::m_pNext);
  } else if (backwards || m_bMovePrev) {
    target = Selectable(&MenuItem::m_pPrev);
    direction = kBackwards;
  }
  if (target != m_pCurrent) SlideTo(target, direction);
}

// The nearest item along `link` that a move may land on. A ring is searched for one turn at most.
MenuItem* Menu::Selectable(MenuItem* MenuItem::*link) const {
  // Gives null at the end of a plain list, which SlideTo ignores, and the current item when all
  // others in a ring are locked, which starts no slide.
  MenuItem* item = m_pCurrent->*link;
  while (item && item != m_pCurrent && item->m_bLocked && !m_bStopOnLocked) item = item->*link;
  return item;
}

void Menu::SlideTo(MenuItem* item, float direction) {
  if (!item) return;
  m_pCurrent = item;
  m_fLerp = direction;
  DanceSound::play(DanceSound::FE_Navigate);
}

void Menu::MoveToNext() {
  if (m_pCurrent) SlideTo(m_pCurrent->m_pNext, kForwards);
}

void Menu::MoveToPrev() {
  if (m_pCurrent) SlideTo(m_pCurrent->m_pPrev, kBackwards);
}

bool Menu::Moving() const { return std::abs(m_fLerp) > kAtRest; }

void Menu::UpdateLerp() {
  if (!Moving()) return;
  const float step = GetPrevFrameTime() / DURATION;
  // The clamp ends the slide at exactly 0 instead of overshooting. At 1/60 s a frame the step is
  // about 0.067, so a slide lasts some 15 frames; with 0.05 left, only 0.05 is taken off.
  m_fLerp -= std::clamp(m_fLerp, -step, step);
}

bool Menu::IsSelected() const {
  if (g_FE->GetTransition().IsPlaying() || g_FE->GetTransitioning()) return false;
  if (!m_bEnabled || !m_bFocus) return false;
  const Pad* pad = g_FE->GetController(m_iController);
  if (!pad || !pad->IsPressed(Pad::kButtonA, Pad::kOnlyThisButton) || !m_pCurrent) return false;

  DanceSound::play(m_pCurrent->m_bLocked ? DanceSound::FE_Invalid : DanceSound::FE_Select);
  return !m_pCurrent->m_bLocked;
}

void Menu::SetIndex(unsigned index) {
  MenuItem* item = m_pFirst;
  // A walk round a ring wraps.
  if (item && item->m_pPrev) index %= static_cast<unsigned>(m_iCount);
  for (; item && index > 0; --index) item = item->m_pNext;
  // Past the end of a plain list, the current item and the slide stay as they are.
  if (!QOR_ASSERT(item)) return;
  m_pCurrent = item;
  m_fLerp = 0.0f;
}

void Menu::SetCarouselSlot(int slot) {
  if (Empty()) return;
  // With 5 items, item 1 current and m_iOffset 0, slot -2 gives (1 - 2) % 5 = -1, which becomes 4.
  // The centre is then two places on from item 4, again item 1, so the wheel does not turn.
  const int index = (GetIndex() + slot - m_iOffset) % m_iCount;
  SetIndex(index < 0 ? index + m_iCount : index);
  m_iOffset = slot;
}

int Menu::GetIndex() const {
  int index = 0;
  for (const MenuItem& item : *this) {
    if (&item == m_pCurrent) return index;
    ++index;
  }
  return -1;
}

Pad::ButtonId Menu::GetForwardsButton() const {
  return m_bVertical ? Pad::kButtonDown : Pad::kButtonRight;
}

Pad::ButtonId Menu::GetBackwardsButton() const {
  return m_bVertical ? Pad::kButtonUp : Pad::kButtonLeft;
}

void Menu::Render(float x, float y) const { Render(qorMath::AABBox(x, y, 0.0f, 1.0f, 1.0f, 0.0f)); }

void Menu::Render(const qorMath::AABBox& box) const { VertMenuRenderer().Render(*this, box); }

}  // namespace Frontend
