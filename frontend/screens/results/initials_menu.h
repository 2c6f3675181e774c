// The ring of characters from which high-score initials are picked.
#pragma once

#include "frontend/menu/menu.h"

namespace Frontend {

class TextureSet;

struct stringListStruct {
  char text[7] = {};
};

class InitialsSelectMenu : public Menu {
 public:
  InitialsSelectMenu() { m_bDPad = true; }
  InitialsSelectMenu(const InitialsSelectMenu&) = delete;
  InitialsSelectMenu& operator=(const InitialsSelectMenu&) = delete;
  ~InitialsSelectMenu();

  // The menu keeps pointing into `list`.
  void Initialise(int count, const stringListStruct* list, const TextureSet* textures);
  const char* GetSelectedInitial() const;

 private:
  int m_count = 0;
  const stringListStruct* m_list = nullptr;
  MenuItem** m_items = nullptr;
};

}  // namespace Frontend
