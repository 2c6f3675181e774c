// Shows one screen at a time, and changes to the next with a wipe during which the controllers
// are masked.
#pragma once

namespace Frontend {

class Screen;
class SwipeEffect;

inline constexpr float DURATION_SECS = 0.7f;

extern bool mTransitionSoundEnabled;

class ScreenSlot {
 public:
  // A forward wipe runs from right to left.
  static constexpr bool kForward = true;
  static constexpr bool kBackward = false;

  void Update();
  void Render();

  // Dropped while a change is running.
  void SwapTo(Screen* screen, bool forward = kForward, bool playSound = true);
  // Changes without a wipe. While a change is running it only finishes that change.
  void SnapTo(Screen* screen);
  // Always leaves the slot empty.
  void Clear();

  Screen* GetActiveScreen() const { return m_active; }
  bool IsTransitioning() const { return m_transitioning; }

  // The bar of sparkles drawn on the seam. The slot does not own it.
  void SetSwipe(SwipeEffect* swipe) { m_swipe = swipe; }

  static void enableTransitionSounds() { mTransitionSoundEnabled = true; }
  static void disableTransitionSounds() { mTransitionSoundEnabled = false; }

 private:
  void BeginChange(Screen* screen, bool forward, bool playSound);
  void EndChange();
  void UpdateF();
  void UpdateSwipe();
  void SetSwipePosVel();
  // Where the old screen meets the new one, from 0 to 1 across the screen.
  float Seam() const;

  Screen* m_active = nullptr;
  Screen* m_prev = nullptr;
  SwipeEffect* m_swipe = nullptr;
  float m_timer = 0.0f;
  bool m_forward = true;
  bool m_transitioning = false;
};

inline bool SlotIsEmpty(const ScreenSlot* slot) { return !slot->GetActiveScreen(); }

// While the picture changes, no button but HOME counts.
void MaskControllers();
void UnmaskControllers();

}  // namespace Frontend
