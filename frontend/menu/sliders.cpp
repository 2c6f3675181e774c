/*
 * Draws a gauge and moves its value while it has the focus. Render tests the pointer against the
 * arrows and stores the result, and Update reads it, so a press on an arrow acts on where the
 * arrows were last drawn. Changes by the player go through the virtual SetValue, which clamps them
 * to 0..1. The two volume sliders first take over the volume in force, then let the base class
 * apply the input, and pass on a value that has changed.
 */
#include "frontend/menu/sliders.h"

#include <algorithm>

#include "engine/gfx/drawing.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/pointer.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

using qorIO::Pad;
using qorMath::AABBox;

// The slider's size against a button's, and how far it is drawn above and below its box.
constexpr float kWidthFactor = 1.7f;
constexpr float kHeightFactor = 0.7f;
constexpr float kOverhang = 0.05f;
// The share of the box's picture, at each end, that is margin and not gauge.
constexpr float kEndShare = 0.1f;
constexpr float kGaugeShare = 0.8f;
constexpr float kInactiveAlpha = 0.4f;
constexpr float kArrowOverlap = 0.04f;
constexpr uint32_t kUnlitArrow = PackColor(0.7f, 0.7f, 0.7f, 1.0f);

constexpr float kChangePerSecond = 0.3f;
constexpr float kSecondsBetweenClicks = 0.4f;

float ClampValue(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Draws the part of the bound texture that lies between two shares of the box's width.
void DrawSlice(const AABBox& box, float from, float to) {
  // The shares serve both as places in the box and as texture coordinates, so a slice shows its
  // own part of the picture unstretched: 0.5 to 1 puts the right half of the texture on the right
  // half of the box.
  qorGlDrawSpriteTLUV(box.min.x + Width(box) * from, box.min.y, 0.0f, Width(box) * (to - from),
                      Height(box), from, 0.0f, to, 1.0f);
}

void RenderSideArrow(const AABBox& box, ArrowDir side, bool lit) {
  const ScopedColor colour(lit ? WHITE : kUnlitArrow);
  // The same box is used for the pointer test, so the arrow is hit where it is seen.
  const AABBox place = SlideyBoxMenuItem::GetArrowBox(box, side);
  RenderArrow(side, place.min.x, place.min.y);
}

}  // namespace

SlideyBoxMenuItem::SlideyBoxMenuItem(Frontend& fe, int id)
    : m_fe(fe), m_label(id, QorFont::kAlignLeft), m_box(fe.m_textures, BoxMenuItem::kMidBox) {
  BoxTextMenuItem::ConfigureText(m_label);
}

float SlideyBoxMenuItem::GetWidth() const { return m_box.GetWidth() * kWidthFactor; }

float SlideyBoxMenuItem::GetHeight() const { return m_box.GetHeight() * kHeightFactor; }

void SlideyBoxMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  m_label.SetFocus(focus);
  m_box.SetFocus(focus);
}

void SlideyBoxMenuItem::SetValue(float value) {
  m_value = ClampValue(value);
  MarkChange();
}

void SlideyBoxMenuItem::Update() {
  if (m_bFocus) UpdateValue();
}

void SlideyBoxMenuItem::UpdateValue() {
  // The pad is dereferenced at once, so m_controller must be an index for which the frontend has a
  // pad.
  const Pad& pad = *m_fe.GetController(m_controller);
  const bool holdingA = pad.IsHeld(Pad::kButtonA);
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 1/60 s
  // moves the value by 0.005, and the full range takes about 3.3 s.
  const float step = kChangePerSecond * GetPrevFrameTime();
  float value = Value();

  m_direction = Direction::kNone;
  // Left is tested first and wins when both directions are held.
  if (pad.IsHeld(Pad::kButtonLeft) || (holdingA && m_overLeft)) {
    m_direction = Direction::kDown;
    value -= step;
  } else if (pad.IsHeld(Pad::kButtonRight) || (holdingA && m_overRight)) {
    m_direction = Direction::kUp;
    value += step;
  }
  // The unclamped value is compared, so pushing on at an end still calls SetValue: 1.0 becomes
  // 1.005, which is clamped back to 1.0 but marked as a change.
  if (value != Value()) SetValue(value);
}

AABBox SlideyBoxMenuItem::GetArrowBox(const AABBox& box, ArrowDir side) {
  const float w = ArrowWidth(kArrowLeft);
  const float h = ArrowHeight(kArrowLeft);
  // Each arrow reaches 0.04 into the box. Both sides are measured with the left arrow's size.
  const float x = side == kArrowLeft ? box.min.x - w + kArrowOverlap : box.max.x - kArrowOverlap;
  return BoxAt(x, Centre(box).y - h / 2, w, h);
}

void SlideyBoxMenuItem::TestPointer(const AABBox& box) const {
  const Pad& pad = *m_fe.GetController(m_controller);
  m_overLeft = PointsInto(pad, GetArrowBox(box, kArrowLeft));
  m_overRight = PointsInto(pad, GetArrowBox(box, kArrowRight));
  // The two arrows report different objects, so moving from one straight to the other counts as
  // something new under the pointer.
  PointerSetObject(IsOverArrow() ? PointerObject(this, m_overLeft ? 0 : 1) : kNoPointerObject);
}

void SlideyBoxMenuItem::Render(const AABBox& box) const {
  const AABBox drawn = Grown(box, 0.0f, kOverhang);
  // Has to come before the arrows are drawn, since its result decides which of them is lit.
  TestPointer(drawn);

  // Maps the value onto the gauge between the margins: 0 gives 0.1, 0.5 gives 0.5 and 1 gives 0.9.
  const float share = kEndShare + kGaugeShare * m_value;
  qorGlSetTexture(m_box.GetTexture());
  RenderActivePart(drawn, share);
  RenderInactivePart(drawn, share);
  m_label.Render(drawn);
  if (m_bFocus) {
    RenderSideArrows(drawn, m_overLeft || m_direction == Direction::kDown,
                     m_overRight || m_direction == Direction::kUp);
  }
}

void SlideyBoxMenuItem::RenderActivePart(const AABBox& box, float share) const {
  DrawSlice(box, 0.0f, share);
}

void SlideyBoxMenuItem::RenderInactivePart(const AABBox& box, float share) const {
  const uint32_t current = qorGlGetColor();
  // The alpha is the low byte of the colour, and it is scaled from whatever is set: 255 becomes
  // 102. A slider that is already being faded therefore keeps its proportions.
  const float alpha = static_cast<float>(current & 0xff) * kInactiveAlpha;
  const ScopedColor faded(WithAlphaByte(current, static_cast<uint32_t>(alpha)));
  DrawSlice(box, share, 1.0f);
}

void SlideyBoxMenuItem::RenderSideArrows(const AABBox& box, bool leftLit, bool rightLit) const {
  RenderSideArrow(box, kArrowLeft, leftLit);
  RenderSideArrow(box, kArrowRight, rightLit);
}

MusicVolSlider::MusicVolSlider(Frontend& fe) : SlideyBoxMenuItem(fe, Strings::kMusicVolume) {}

void MusicVolSlider::Update() {
  SetValue(MusicManager::getMusicVolume());
  // Read after the volume has been taken over, so that the music manager is called for the
  // player's input and not for a change made elsewhere.
  const float before = Value();
  SlideyBoxMenuItem::Update();
  if (Value() != before) MusicManager::setMusicVolume(Value());
}

SFXVolSlider::SFXVolSlider(Frontend& fe) : SlideyBoxMenuItem(fe, Strings::kSoundVolume) {
  // Written straight to the field, so building the slider neither sets the volume nor counts as a
  // change.
  m_value = ClampValue(DanceSound::getUserVolume());
}

float SFXVolSlider::Value() const { return DanceSound::getUserVolume(); }

void SFXVolSlider::SetValue(float value) {
  SlideyBoxMenuItem::SetValue(value);
  ApplyValueToSoundVolume(m_value);
}

void SFXVolSlider::ApplyValueToSoundVolume(float value) { DanceSound::setUserVolume(value); }

void SFXVolSlider::Update() {
  if (m_clickDelay > 0.0f) m_clickDelay -= GetPrevFrameTime();
  // Following a volume that was set elsewhere, by a load say, is not a change of the player's.
  m_value = ClampValue(Value());
  const float before = m_value;
  SlideyBoxMenuItem::Update();
  if (m_value == before) return;
  // SetValue has already applied the new volume during the base update, so the click is heard at
  // that level. At either end of the range the value stays the same, and there is no click.
  Click();
  ApplyValueToSoundVolume(m_value);
}

void SFXVolSlider::Click() {
  // The delay starts at zero, so the first change clicks at once and a held arrow then clicks
  // about every 0.4 s.
  if (m_clickDelay > 0.0f) return;
  DanceSound::play(DanceSound::FE_Select);
  m_clickDelay = kSecondsBetweenClicks;
}

}  // namespace Frontend
