// Bounded handling of the fixed-size character arrays that the game keeps its names in.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <span>

// Copies as much as fits and always terminates. A null source copies as empty.
inline void CopyText(std::span<char> destination, const char* source) {
  const size_t length = source ? strnlen(source, destination.size() - 1) : 0;
  std::copy_n(source, length, destination.begin());
  destination[length] = '\0';
}

// snprintf into an array, where cutting the text short is fine.
[[gnu::format(printf, 2, 3)]] inline void FormatText(std::span<char> destination,
                                                     const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(destination.data(), destination.size(), format, arguments);
  va_end(arguments);
}

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool EqualIgnoringCase(const char* a, const char* b) {
  for (; ToLowerAscii(*a) == ToLowerAscii(*b); ++a, ++b) {
    if (*a == '\0') return true;
  }
  return false;
}
