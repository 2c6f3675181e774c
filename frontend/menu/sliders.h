// A gauge from 0 to 1, moved by holding A on one of its arrows or by holding the D-pad, and the
// two gauges that are tied to a volume.
#pragma once

#include "frontend/menu/arrows.h"
#include "frontend/menu/menu_items.h"

namespace Frontend {

class SlideyBoxMenuItem : public MenuItem {
 public:
  SlideyBoxMenuItem(Frontend& fe, int id);

  void Update() override;
  // Also tests the pointer against the arrows, whose places are only known here.
  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override;
  float GetHeight() const override;
  void SetFocus(bool focus) override;
  virtual float Value() const { return m_value; }
  virtual void SetValue(float value);

  // Whether SetValue has been called since ClearChanges.
  bool HasChanged() const { return m_changed; }
  void MarkChange() { m_changed = true; }
  void ClearChanges() { m_changed = false; }

  void SetController(int controller) { m_controller = controller; }
  bool IsOverArrow() const { return m_overLeft || m_overRight; }
  // Where the left or the right arrow lies when the slider is drawn in `box`.
  static qorMath::AABBox GetArrowBox(const qorMath::AABBox& box, ArrowDir side);

 protected:
  float m_value = 1.0f;

 private:
  enum class Direction { kNone, kDown, kUp };

  void UpdateValue();
  void TestPointer(const qorMath::AABBox& box) const;
  void RenderActivePart(const qorMath::AABBox& box, float share) const;
  void RenderInactivePart(const qorMath::AABBox& box, float share) const;
  void RenderSideArrows(const qorMath::AABBox& box, bool leftLit, bool rightLit) const;

  Frontend& m_fe;
  TextMenuItem m_label;
  BoxMenuItem m_box;
  bool m_changed = false;
  int m_controller = 0;
  mutable bool m_overLeft = false;
  mutable bool m_overRight = false;
  Direction m_direction = Direction::kNone;
};

class MusicVolSlider : public SlideyBoxMenuItem {
 public:
  explicit MusicVolSlider(Frontend& fe);

  void Update() override;
};

// Clicks while it moves, so that the player hears the new volume.
class SFXVolSlider : public SlideyBoxMenuItem {
 public:
  explicit SFXVolSlider(Frontend& fe);

  void Update() override;
  float Value() const override;
  void SetValue(float value) override;

 private:
  void Click();
  static void ApplyValueToSoundVolume(float value);

  float m_clickDelay = 0.0f;
};

}  // namespace Frontend
