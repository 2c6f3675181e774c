/*
 * Builds one item per couple, in the order of the couple database, and closes them into a loop. An
 * item is a card with a trophy on top; focus, lock and updates are passed on to both. The trophy's
 * picture is chosen again in each update from the profile and the focus, so new results show
 * without rebuilding the menu.
 */
#include "frontend/screens/selection/couple_menu.h"

#include "frontend/frontend.h"

namespace Frontend {
namespace {

// The portrait's texture is wider than the card on it.
constexpr float kCardShareOfWidth = 0.72f;
// The trophy's right edge, from the item's left one, and how far it is moved down.
constexpr float BODGY_WODGY = 0.4f;
// Negative, so the trophy in fact sits 0.01 higher than its item's box.
constexpr float FUDGY_WUDGY = -0.01f;

}  // namespace

CharacterSelectMenuItem::CharacterSelectMenuItem(Frontend& fe, const PairData& pair)
    : m_card(fe),
      m_trophy(&fe.m_textures.m_trophyLocked),
      m_profile(fe.m_profile),
      m_textures(fe.m_textures) {
  // GetPair dereferences the card's couple, so it has to be set before anything asks for the
  // item's couple.
  m_card.SetPair(&pair);
}

float CharacterSelectMenuItem::GetWidth() const { return m_card.GetWidth() * kCardShareOfWidth; }

void CharacterSelectMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  m_card.SetFocus(focus);
  m_trophy.SetFocus(focus);
}

void CharacterSelectMenuItem::SetLock(bool locked) {
  MenuItem::SetLock(locked);
  m_card.SetLock(locked);
  m_trophy.SetLock(locked);
}

void CharacterSelectMenuItem::Update() {
  MenuItem::Update();
  m_card.Update();
  m_trophy.m_texture = GetTrophyTexture();
  m_trophy.Update();
}

// A professional win outranks an amateur one. With only the amateur set completed, the item shows
// m_trophyAmateur in focus and m_trophyLocked out of focus.
const uint32_t* CharacterSelectMenuItem::GetTrophyTexture() const {
  const bool professional = m_profile.m_professional.PairCompleted(GetPair());
  if (!professional && !m_profile.m_amateur.PairCompleted(GetPair())) return nullptr;
  if (!m_bFocus) return &m_textures.m_trophyLocked;
  return professional ? &m_textures.m_trophyPro : &m_textures.m_trophyAmateur;
}

void CharacterSelectMenuItem::Render(const qorMath::AABBox& box) const {
  RenderPair(box);
  RenderTrophy(box);
}

void CharacterSelectMenuItem::RenderTrophy(const qorMath::AABBox& box) const {
  // Anchored by its right edge, so a wider trophy grows to the left: for a box starting at 0.1 the
  // edge is at 0.5.
  const float right = box.min.x + BODGY_WODGY;
  m_trophy.Render(
      {{right - m_trophy.GetWidth(), box.min.y + FUDGY_WUDGY}, {right, box.max.y + FUDGY_WUDGY}});
}

CharacterSelectMenu::CharacterSelectMenu(Frontend& fe) : m_pairs(fe.m_data.m_pairs) {
  GenerateItems(fe);
  MakeLoop();
  m_bDPad = true;
  m_bStopOnLocked = true;
}

// Like their screen, the items last for the whole run.
void CharacterSelectMenu::GenerateItems(Frontend& fe) {
  // GetSelectedPair uses the menu's index on m_pairs, so the items must keep this order, with none
  // left out or added.
  for (const PairData* pair : m_pairs) {
    auto* item = new CharacterSelectMenuItem(fe, *pair);
    if (!QOR_ASSERT(item)) return;
    Append(item);
  }
}

}  // namespace Frontend
