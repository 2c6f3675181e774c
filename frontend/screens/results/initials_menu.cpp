/*
 * Builds one text item for each character of a list, joins the items into a loop, and reports the
 * character that is currently chosen.
 */
#include "frontend/screens/results/initials_menu.h"

#include "frontend/menu/menu_items.h"

namespace Frontend {
namespace {

constexpr float kBoxWidthScale = 0.5f;
constexpr float kTextSize = 32.0f;

}  // namespace

InitialsSelectMenu::~InitialsSelectMenu() {
  for (int i = 0; i < m_count; ++i) delete m_items[i];
  delete[] m_items;
}

void InitialsSelectMenu::Initialise(int count, const stringListStruct* list,
                                    const TextureSet* textures) {
  m_list = list;
  m_items = new MenuItem*[count];
  m_bVertical = true;
  // m_count goes up only after an item is stored, so the destructor deletes exactly the items that
  // exist.
  for (m_count = 0; m_items && m_count < count; ++m_count) {
    auto* item = new BoxTextMenuItem(*textures, list[m_count].text);
    if (!item) break;
    item->SetScale(kBoxWidthScale, 1.0f);
    item->SetTextSize(kTextSize);
    m_items[m_count] = item;
    Append(item);
  }
  MakeLoop();
}

const char* InitialsSelectMenu::GetSelectedInitial() const {
  // With no items there is no valid index, so a blank is returned.
  return Empty() ? " " : m_list[GetIndex()].text;
}

}  // namespace Frontend
