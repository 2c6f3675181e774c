// Reports of programming errors and bad data. A report never stops the game: the caller goes on,
// and must do so without touching whatever was wrong.
#pragma once

// Receives the text of every report; null until the entry point or a test installs one.
extern void (*gFatalCallback)(const char* text);

void qorFatal(const char* text);
// Reports "file(line): Error: expression", cut at 127 characters. Always gives 0.
int qorError(const char* file, int line, const char* expression);
[[gnu::format(printf, 3, 4)]] int qorErrorFormatted(const char* file, int line, const char* format,
                                                    ...);

// Reports the condition when it is false, and gives its truth: `if (!QOR_ASSERT(p)) return;`.
#define QOR_ASSERT(condition) QOR_ASSERT_TEXT(condition, #condition)
#define QOR_ASSERT_TEXT(condition, text) \
  qorCheck(static_cast<bool>(condition), __FILE_NAME__, __LINE__, text)
// Reports a printf-style message, for faults that should name a file or an entry.
#define QOR_REPORT(...) qorErrorFormatted(__FILE_NAME__, __LINE__, __VA_ARGS__)

inline bool qorCheck(bool holds, const char* file, int line, const char* text) {
  if (!holds) qorError(file, line, text);
  return holds;
}
