/*
 * Measures and draws the plain entries. A layout asks an item for its width and height, builds a
 * box from them and passes it to Render, while SetFocus decides which look is drawn. A button
 * passes its focus on to both its box and its text, which keeps the two looks in step. Textures
 * are held by the address of their handle, so the TextureSet must outlive the items.
 */
#include "frontend/menu/menu_items.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/text/language.h"
#include "frontend/menu/layout.h"

namespace Frontend {
namespace {

// A sprite is measured against this display, though it is drawn against the real one. The layouts
// count on the room that the difference leaves at its sides.
constexpr float kReferenceWidth = 512.0f;
constexpr float kReferenceHeight = 448.0f;

// In pixels.
constexpr float kTextPadding = 10.0f;
constexpr float kTextHeight = 25.0f;
constexpr float kBoxWidth = 192.0f;
constexpr float kBoxHeight = 64.0f;

constexpr float kNarrowBoxShare = 0.6f;
constexpr float kTextInset = 0.01f;

}  // namespace

void SpriteMenuItem::Init() {
  m_texture = nullptr;
  m_width = m_height = 0.0f;
  m_useTextureSize = true;
}

void SpriteMenuItem::SetScale(float x, float y) {
  m_scaleX = x;
  m_scaleY = y;
}

void SpriteMenuItem::OverrideSize(float width, float height) {
  m_width = width;
  m_height = height;
  m_useTextureSize = false;
}

float SpriteMenuItem::GetWidth() const {
  // An overridden size is scaled too. A texture 256 texels wide at scale 1 measures 256 / 512 =
  // 0.5 of the screen.
  if (!m_useTextureSize || !HasTex()) return m_width * m_scaleX;
  return static_cast<float>(qorGlGetTextureWidth(*m_texture)) / kReferenceWidth * m_scaleX;
}

float SpriteMenuItem::GetHeight() const {
  if (!m_useTextureSize || !HasTex()) return m_height * m_scaleY;
  return static_cast<float>(qorGlGetTextureHeight(*m_texture)) / kReferenceHeight * m_scaleY;
}

void SpriteMenuItem::Render(const qorMath::AABBox& box) const {
  if (!HasTex()) return;
  const ScopedColor colour(m_bFocus ? m_focusedColour : m_colour);
  const qorMath::vector3 centre = Centre(box);
  const auto [w, h] = TextureScreenSize(*m_texture);
  qorGlSetTexture(*m_texture);
  qorGlDrawSpriteC(centre.x, centre.y, 0.0f, w * m_scaleX, h * m_scaleY);
}

TextMenuItem::TextMenuItem(const char* text, int flags)
    : m_text(text), m_flags(flags), m_size(QorFont::Font().GetSize()) {}

TextMenuItem::TextMenuItem(int id, int flags) : TextMenuItem(Language::GetString(id), flags) {
  QOR_ASSERT(m_text);
}

void TextMenuItem::SetText(int id) { m_text = Language::GetString(id); }

float TextMenuItem::GetWidth() const {
  const bool blank = !m_text || *m_text == '\0';
  const float text = blank ? 0.0f : QorFont::GetStringWidth(QorFont::Font(), m_text);
  return text + PixelsToScreenX(kTextPadding);
}

float TextMenuItem::GetHeight() const { return PixelsToScreenY(kTextHeight); }

void TextMenuItem::Render(const qorMath::AABBox& box) const {
  // Clearing comes before setting, so a bit in both masks ends up set while the item has the
  // focus.
  const int flags = m_bFocus ? (m_flags & ~m_focusClearMask) | m_focusSetMask : m_flags;
  QorFont::PrintText(box.min.x, box.min.y, 0.0f, Width(box), Height(box), m_text ? m_text : "",
                     QorFont::Font(m_size, Color()), flags);
}

BoxMenuItem::BoxMenuItem(const TextureSet& textures, eBoxType type)
    : m_textures(textures), m_type(type) {
  // The override keeps the box's measure the same whichever texture SetTexture picks. It is
  // converted from pixels once, here.
  m_sprite.OverrideSize(PixelsToScreenX(kBoxWidth), PixelsToScreenY(kBoxHeight));
  SetTexture();
}

float BoxMenuItem::GetHeight() const {
  // A narrow box takes 64 * 0.6 = 38.4 pixels of height at scale 1; its width stays that of a mid
  // box.
  return m_sprite.GetHeight() * (m_type == kNarrowBox ? kNarrowBoxShare : 1.0f);
}

void BoxMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  SetTexture();
}

void BoxMenuItem::SetType(eBoxType type) {
  m_type = type;
  SetTexture();
}

void BoxMenuItem::SetTexture() {
  // Must run after each change of type or focus, since drawing and GetTexture both go through the
  // sprite's pointer.
  const TextureSet::OffOn& looks = m_type == kMidBox ? m_textures.m_boxMid : m_textures.m_boxNarrow;
  m_sprite.m_texture = m_bFocus ? &looks.on : &looks.off;
}

BoxTextMenuItem::BoxTextMenuItem(const TextureSet& textures, const char* text)
    : m_text(text, QorFont::kAlignLeft),
      m_box(textures, BoxMenuItem::kMidBox),
      m_lock(&textures.m_lockedText) {
  ConfigureText(m_text);
}

BoxTextMenuItem::BoxTextMenuItem(const TextureSet& textures, int id)
    : BoxTextMenuItem(textures, Language::GetString(id)) {
  QOR_ASSERT_TEXT(m_text.m_text, "m_text");
}

void BoxTextMenuItem::ConfigureText(TextMenuItem& text) {
  constexpr int kAlignment = QorFont::kCentred | QorFont::kAlignRight | QorFont::kAlignBottom;
  // Replaces the alignment but keeps the other flags the text came with.
  text.m_flags = (text.m_flags & ~kAlignment) | QorFont::kCentred;
  text.m_focusClearMask = text.m_focusSetMask = QorFont::kNoShadow;
  text.m_colour = WHITE;
  text.m_focusedColour = BLACK;
}

void BoxTextMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  m_box.SetFocus(focus);
  m_text.SetFocus(focus);
}

void BoxTextMenuItem::Render(const qorMath::AABBox& box) const {
  m_box.Render(box);
  if (m_bLocked) {
    // The lock label shows even when ShowText has hidden the text.
    m_lock.Render(box);
  } else if (m_showText) {
    const bool mid = m_box.GetType() == BoxMenuItem::kMidBox;
    // The inset counts on both sides: a box 0.30 wide leaves 0.28 for the text when it is a mid
    // box, and 0.32 when narrow.
    m_text.Render(Grown(box, mid ? -kTextInset : kTextInset, 0.0f));
  }
}

}  // namespace Frontend
