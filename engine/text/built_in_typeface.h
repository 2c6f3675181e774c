// The letters that are compiled into the program. tools/typeface makes them at build time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern const std::string_view g_FontFnt;
extern const uint8_t g_FontTpl[];
extern const size_t g_FontTplSize;
