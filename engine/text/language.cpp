#include "engine/text/language.h"

#include <array>
#include <string_view>

#include "engine/debug/assert.h"
#include "engine/io/loader.h"
#include "engine/util/text.h"
#include "platform/os.h"

namespace Language {
namespace {

struct LanguageData {
  const char* name;
  char* pData = nullptr;  // Has a zero byte behind its end.
  size_t size = 0;
};

LanguageData g_LanguageData[] = {{"English"}};
std::array<const char*, kNumberOfEntries> g_stringTable;
eLanguage g_CurrentLanguage = kEnglish;
bool g_Initialised = false;

// Gives the number of strings in the file, which may be more than the table takes.
int FillStringTable(const LanguageData& file) {
  g_stringTable.fill("");
  int count = 0;
  for (size_t at = 0; at < file.size; at += std::strlen(file.pData + at) + 1, ++count) {
    if (count < kNumberOfEntries) g_stringTable[count] = file.pData + at;
  }
  return count;
}

// Two bytes replace two, so that no string has to move.
void RewriteLineBreaks(const LanguageData& file) {
  for (char* c = file.pData; c != file.pData + file.size; ++c) {
    if (c[0] != '\\' || c[1] != 'n') continue;
    c[0] = ' ';
    c[1] = '\n';
  }
}

// Puts `argument` in place of the first conversion that ends in one of `letters`.
const char* Substitute(std::span<char> out, std::string_view format, std::string_view letters,
                       std::string_view argument) {
  size_t length = 0;
  const auto append = [&](std::string_view text) {
    length += text.copy(out.data() + length, out.size() - 1 - length);
  };
  for (size_t i = 0; i < format.size(); ++i) {
    const char conversion = format[i] == '%' && i + 1 < format.size() ? format[i + 1] : '\0';
    if (letters.find(conversion) != std::string_view::npos) {
      append(argument);
      letters = {};
      ++i;
    } else {
      append(format.substr(i, 1));
      if (conversion == '%') ++i;
    }
  }
  out[length] = '\0';
  return out.data();
}

}  // namespace

void Init() {
  QueryCurrentLanguage();
  LoadStrings();
  g_Initialised = true;
}

// The disc has English only, whatever the console is set to.
void QueryCurrentLanguage() {
  SCGetLanguage();
  g_CurrentLanguage = kEnglish;
}

void LoadStrings() {
  LanguageData& language = g_LanguageData[0];
  char filename[64];
  FormatText(filename, "strings/LangFiles/%s_Strings.bin", language.name);
  const std::span<char> file = qorIO::Loader(filename).ReadAll();
  language.pData = file.data();
  language.size = file.size();
  SetLanguage(g_CurrentLanguage);
}

void SetLanguage(eLanguage language) {
  const LanguageData& file = g_LanguageData[language];
  QOR_ASSERT_TEXT(file.pData, "g_LanguageData[ language ].pData != NULL");
  g_CurrentLanguage = language;
  if (FillStringTable(file) != kNumberOfEntries) {
    QOR_REPORT("binfileCount == stringCount (%s_Strings.bin)", file.name);
  }
  RewriteLineBreaks(file);
}

const char* GetString(int id) {
  if (!QOR_ASSERT(g_Initialised) || !QOR_ASSERT(id >= 0 && id < kNumberOfEntries)) return "";
  return g_stringTable[id];
}

const char* Format(std::span<char> out, int id, int number) {
  char digits[16];
  FormatText(digits, "%d", number);
  return Substitute(out, GetString(id), "di", digits);
}

const char* Format(std::span<char> out, int id, const char* text) {
  return Substitute(out, GetString(id), "s", text);
}

}  // namespace Language
