/*
 * Shows a couple or a dance style as a menu entry by combining simpler sprite and text items.
 * Setting a record picks its pictures and names once, and drawing only places them. A couple's
 * focus and lock together decide whether its parts are lit.
 */
#include "frontend/menu/couple_items.h"

#include "engine/text/font.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"

namespace Frontend {
namespace {

constexpr uint32_t kUnlitPortrait = 0x404040ff;
constexpr float kLockDrop = 0.044f;
// An icon's picture has wide empty margins.
constexpr float kIconWidthShare = 0.6f;

}  // namespace

PairMenuItem::PairMenuItem(Frontend& fe)
    : m_textures(fe.m_textures),
      m_background(&m_textures.m_boxCouples.off),
      m_maleName("", QorFont::kCentreX),
      m_femaleName("", QorFont::kCentreX),
      m_lock(&m_textures.m_lockedText) {}

void PairMenuItem::SetPair(const PairData* pair) {
  m_pair = pair;
  // A null couple clears the portrait and the names too, so nothing of the previous one lingers.
  m_portrait.m_texture = pair ? m_textures.GetPairPortrait(*pair) : nullptr;
  m_maleName.m_text = pair ? pair->Male().m_fullName : "";
  m_femaleName.m_text = pair ? pair->Female().m_fullName : "";
}

void PairMenuItem::Update() { m_portrait.m_colour = kUnlitPortrait; }

void PairMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  // A locked couple can have the focus but stays dark. This is worked out here and not in Render,
  // so set the lock before the focus.
  const bool lit = focus && !m_bLocked;
  m_portrait.SetFocus(lit);
  m_maleName.SetFocus(lit);
  m_femaleName.SetFocus(lit);
  SetBG(lit);
}

void PairMenuItem::SetBG(bool lit) {
  m_background.m_texture = lit ? &m_textures.m_boxCouples.on : &m_textures.m_boxCouples.off;
}

float PairMenuItem::GetHeight() const {
  // The names count even without focus, when they are not drawn, so the height does not change as
  // the focus moves.
  const float names = m_showNames ? m_maleName.GetHeight() + m_femaleName.GetHeight() : 0.0f;
  return m_portrait.GetHeight() + names;
}

void PairMenuItem::Render(const qorMath::AABBox& box) const {
  if (!m_pair) return;
  qorMath::AABBox card = BoxAt(box.min.x, box.min.y, Width(box), m_portrait.GetHeight());
  m_background.Render(card);
  m_portrait.Render(card);

  if (m_bFocus && m_showNames) {
    float y = card.max.y;
    for (const TextMenuItem* name : {&m_maleName, &m_femaleName}) {
      name->Render(BoxAt(box.min.x, y, Width(box), name->GetHeight()));
      y += name->GetHeight();
    }
  }
  if (m_bLocked) {
    // The card is shifted only now, after the names have used its bottom edge.
    card.Move({0.0f, kLockDrop});
    m_lock.Render(card);
  }
}

StyleMenuItem::StyleMenuItem(const StyleData* style, const TextureSet& textures)
    : m_textures(textures) {
  SetStyle(style);
}

void StyleMenuItem::SetStyle(const StyleData* style) {
  m_style = style;
  m_icon.m_texture = style ? m_textures.GetStyleIcon(*style) : nullptr;
}

// Reports less than the picture's width: an icon 0.2 wide counts as 0.12.
float StyleMenuItem::GetWidth() const { return m_icon.GetWidth() * kIconWidthShare; }

}  // namespace Frontend
