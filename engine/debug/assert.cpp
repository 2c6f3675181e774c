/*
 * Formats reports into small buffers on the stack and passes them to the one installed callback;
 * with none installed, the text is dropped.
 */
#include "engine/debug/assert.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr int kReportSize = 128;
}

void (*gFatalCallback)(const char* text) = nullptr;

void qorFatal(const char* text) {
  if (gFatalCallback) gFatalCallback(text);
}

int qorError(const char* file, int line, const char* expression) {
  char report[kReportSize];
  if (std::snprintf(report, sizeof report, "%s(%d): Error: %s\n", file, line, expression) >= 0) {
    qorFatal(report);
  }
  return 0;
}

// The text is cut twice: to 127 characters here, then again behind the prefix. After "a.cpp(12):
// Error: ", which takes 18, 109 remain.
int qorErrorFormatted(const char* file, int line, const char* format, ...) {
  char message[kReportSize];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  return qorError(file, line, message);
}
