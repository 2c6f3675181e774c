// The model behind every choice: a list or ring of items, one of them current. Menus are pointer
// first. A renderer makes the item under the pointer current, A chooses it, and only the
// carousels listen to the D-pad.
#pragma once

#include "engine/input/auto_test.h"
#include "engine/input/pad.h"
#include "engine/math/math.h"

namespace Frontend {

inline constexpr qorMath::AABBox kWholeScreen{0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f};

bool Offscreen(const qorMath::AABBox& box);

// While a carousel is up, a held button keeps it turning.
void StartCarouselRepeat(qorIO::Pad& pad, float rate);
void StopCarouselRepeat(qorIO::Pad& pad);

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem() = default;

  virtual void Update() {}
  virtual void Render(const qorMath::AABBox& /*box*/) const {}
  virtual float GetWidth() const { return 0.0f; }
  virtual float GetHeight() const = 0;
  virtual void SetFocus(bool focus) { m_bFocus = focus; }
  virtual void SetLock(bool locked) { m_bLocked = locked; }

  // Links the item after the last of this one's chain.
  void Append(MenuItem* item);

  MenuItem* m_pNext = nullptr;
  MenuItem* m_pPrev = nullptr;
  bool m_bFocus = false;
  bool m_bLocked = false;  // Shown, but cannot be chosen.
};

// Does not own its items.
class Menu {
 public:
  // Visits each item once, from the first, in a ring too: `for (MenuItem& item : menu)`.
  struct Iterator {
    MenuItem& operator*() const { return *item; }
    void operator++() { item = item->m_pNext == first ? nullptr : item->m_pNext; }
    bool operator==(const Iterator&) const = default;

    MenuItem* item;
    MenuItem* first;
  };
  Iterator begin() const { return {m_pFirst, m_pFirst}; }
  Iterator end() const { return {nullptr, m_pFirst}; }

  // The first item added becomes the current one.
  void Append(MenuItem* item);
  void Prepend(MenuItem* item);
  // Closes the list into a ring; only Prepend may add to it afterwards.
  void MakeLoop();
  bool Empty() const { return !m_pFirst; }

  void Update();
  // Gives every item its focused or unfocused look.
  void SetFocus();
  // Whether the current item was chosen in this frame. Plays the select or the invalid sound.
  bool IsSelected() const;

  void SetIndex(unsigned index);
  // Makes the item in that slot of a carousel current, and leaves the wheel where it is.
  void SetCarouselSlot(int slot);
  // -1 for an empty menu.
  int GetIndex() const;
  // These land on locked items too.
  void MoveToNext();
  void MoveToPrev();
  bool Moving() const;

  qorIO::Pad::ButtonId GetForwardsButton() const;
  qorIO::Pad::ButtonId GetBackwardsButton() const;

  // As a column, centred in the box from (x, y) to the bottom right of the screen.
  void Render(float x, float y) const;
  void Render(const qorMath::AABBox& box) const;

  MenuItem* m_pFirst = nullptr;
  MenuItem* m_pCurrent = nullptr;
  bool m_bFocus = false;  // The pointer is over an item.
  bool m_bMovePrev = false;
  bool m_bMoveNext = false;
  bool m_bStopOnLocked = false;
  bool m_bEnabled = true;
  bool m_bDPad = AutoTest::g_autoTesting;
  int m_iController = 0;
  int m_iOffset = 0;  // The current item's slot in a carousel, counted from the centre one.
  int m_iCount = 0;
  float m_fLerp = 0.0f;  // -1 or +1 just after a move backwards or forwards; decays to 0.
  bool m_bVertical = true;

 private:
  void Addition(MenuItem* item);
  void UpdateControls();
  void UpdateLerp();
  MenuItem* Selectable(MenuItem* MenuItem::*link) const;
  void SlideTo(MenuItem* item, float direction);
};

}  // namespace Frontend
