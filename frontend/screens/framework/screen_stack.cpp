/*
 * Keeps a pile of slots, each with its own screen and its own changes. Updates run from the top
 * down and stop under the first screen that blocks, while drawing runs from the bottom up. Adding
 * and popping work at the top, as Depth finds it, and screens are entered and left through their
 * slot.
 */
#include "frontend/screens/framework/screen_stack.h"

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"

namespace Frontend {
namespace {

bool BlocksLayersBelow(const ScreenSlot& slot) {
  return !SlotIsEmpty(&slot) && !slot.GetActiveScreen()->ShouldUpdateNext();
}

}  // namespace

void ScreenStack::Update(ScreenSlot* /*slot*/) {
  for (int i = LAYERS - 1; i >= 0; --i) {
    m_slots[i].Update();
    // Asked after the layer's update, so a pause that begins or ends in that update counts at once
    // for the layers below.
    if (BlocksLayersBelow(m_slots[i])) break;
  }
}

bool ScreenStack::ShouldUpdateNext() const {
  // A blocking screen inside a nested stack thus also freezes what lies beneath that whole stack.
  return std::ranges::none_of(m_slots, BlocksLayersBelow);
}

void ScreenStack::Render() {
  for (ScreenSlot& slot : m_slots) slot.Render();
}

void ScreenStack::OnEnter() { TellEveryScreen(&Screen::OnEnter); }

void ScreenStack::OnExit() { TellEveryScreen(&Screen::OnExit); }

void ScreenStack::OnEndTransition() { TellEveryScreen(&Screen::OnEndTransition); }

void ScreenStack::TellEveryScreen(void (Screen::*event)()) {
  for (const ScreenSlot& slot : m_slots) {
    if (Screen* screen = slot.GetActiveScreen()) (screen->*event)();
  }
}

void ScreenStack::AddLayer(Screen* screen) {
  const int startDepth = Depth();
  const int layer = NextFreeLayer();
  if (layer < LAYERS) m_slots[layer].SwapTo(screen);
  const int endDepth = Depth();
  QOR_ASSERT(endDepth == startDepth + 1);
}

void ScreenStack::PopLayer() {
  const int index = Depth() - 1;
  if (!QOR_ASSERT_TEXT(index >= 0, "index>=0 && index<LAYERS")) return;
  m_slots[index].Clear();
  QOR_ASSERT_TEXT(Depth() == index, "endDepth == startDepth -1");
}

// With just slots 0 and 2 occupied this gives 3: the next layer goes into slot 3, and PopLayer
// empties slot 2.
int ScreenStack::Depth() const {
  int depth = LAYERS;
  while (depth > 0 && SlotIsEmpty(&m_slots[depth - 1])) --depth;
  return depth;
}

int ScreenStack::NextFreeLayer() const {
  const int index = Depth();
  QOR_ASSERT(index >= 0 && index < LAYERS);
  return index;
}

const ScreenSlot& ScreenStack::Slot(int i) const {
  QOR_ASSERT_TEXT(i >= 0 && i < LAYERS, "i>=0 && i<LAYERS");
  // Index 12 gives slot 9 and -1 gives slot 0, so the reference is valid even if the assert lets
  // the call go on.
  return m_slots[std::clamp(i, 0, LAYERS - 1)];
}

ScreenSlot& ScreenStack::Slot(int i) {
  return const_cast<ScreenSlot&>(std::as_const(*this).Slot(i));
}

bool ScreenStack::GetSlotTransitioning() const {
  return std::ranges::any_of(m_slots, &ScreenSlot::IsTransitioning);
}

}  // namespace Frontend
