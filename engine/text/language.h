// The numbered interface strings. Their names (Strings::kConfirmQuit) and texts come from
// content/strings/.
#pragma once

#include <span>

#include "engine/text/font.h"
#include "engine/text/string_ids.h"

namespace Language {

inline constexpr int kNumberOfEntries = 816;

enum eLanguage : int { kEnglish = 0 };

void Init();
void QueryCurrentLanguage();
void LoadStrings();
void SetLanguage(eLanguage language);

// Never null: a bad id is reported and gives the empty text.
const char* GetString(int id);

// A string from the table is data, so it must never be handed to printf as a format. These put
// the argument in place of the first "%d" or "%i" (a number) or "%s" (a text), turn "%%" into "%"
// and leave everything else as it stands. The result is cut to fit, and returned.
const char* Format(std::span<char> out, int id, int number);
const char* Format(std::span<char> out, int id, const char* text);

inline void PrintText(float x, float y, float z, float w, float h, int stringKey,
                      const QorFont::Font& font, int flags) {
  QorFont::PrintText(x, y, z, w, h, GetString(stringKey), font, flags);
}

}  // namespace Language
