// The PC's entry point: switches the console on and runs the game on it.

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "engine/app/app.h"
#include "engine/debug/assert.h"
#include "platform/desktop.h"
#include "platform/process.h"

namespace {

// A report that comes every frame is worth reading once.
void PrintEachReportOnce(const char* text) {
  static std::set<std::string, std::less<>> seen;
  if (!seen.contains(text) && seen.emplace(text).second) {
    std::fprintf(stderr, std::string_view(text).ends_with('\n') ? "%s" : "%s\n", text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const platform::CommandLine commandLine = platform::ReadCommandLine(argc, argv);
  if (commandLine.exitStatus) return *commandLine.exitStatus;

  gFatalCallback = PrintEachReportOnce;
  const platform::Exit exit = platform::RunOnDesktop(
      commandLine.options, [&] { glmrMain(argc, const_cast<const char**>(argv)); });
  return platform::EndProcess(exit, argv);
}
