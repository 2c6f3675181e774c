/*
 * Gathers assertion reports in one global list by way of gFatalCallback; nothing arrives before
 * CollectReports has run.
 */
#include "tests/support/reports.h"

#include <utility>

#include "engine/debug/assert.h"

namespace test {
namespace {
std::vector<std::string> g_reports;
}

void CollectReports() {
  // Copies the text, so the list does not depend on the caller's buffer.
  gFatalCallback = [](const char* text) { g_reports.emplace_back(text); };
}

int TakeReports(std::string_view text) {
  return static_cast<int>(std::erase_if(g_reports, [text](const std::string& report) {
    return report.find(text) != std::string::npos;
  }));
}

std::vector<std::string> TakeAllReports() { return std::exchange(g_reports, {}); }

}  // namespace test
