// What the judges' scripts have in common: lists kept as a count and numbered keys.
#pragma once

#include <algorithm>

#include "engine/script/lua_wrapper.h"
#include "engine/util/text.h"

inline constexpr int kNumberOfJudges = 3;
// The judges' tables in the scripts of comments and of scores.
inline constexpr const char* kJudgeKeys[kNumberOfJudges] = {"Judge0", "Judge1", "Judge2"};

// "comment" and 7 make "comment7".
struct NumberedKey {
  NumberedKey(const char* stem, int number) { FormatText(text, "%s%d", stem, number); }

  char text[32];
};

// A field of the table on top, without its fraction. It is kept from 0 to `highest`.
inline int ReadCount(LuaWrapper& lua, const char* key, int highest = 0xFFFF) {
  const float value = lua.GetNumberField(key);
  return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(highest))) : 0;
}
