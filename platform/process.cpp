/*
 * Turns the command line into Options at the start, and the game's Exit into an exit status or a
 * fresh start of the program at the end.
 */
#include "platform/process.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/usage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

fs::path ProgramPath() {
  std::error_code error;
  // With an error code the call does not throw: a failure gives an empty path, and the disc
  // directory is then plain "disc".
  return fs::read_symlink("/proc/self/exe", error);
}

fs::path DataHome() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
  if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  Options options{.form = Form::kDesktop,
                  .discDir = ProgramPath().parent_path() / "disc",
                  .saveDir = DataHome() / "glimmerball"};
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // A final "--disc" has no value and so ends in the error branch below.
    const bool hasValue = i + 1 < argc;
    if (option == "--disc" && hasValue) {
      options.discDir = argv[++i];
    } else if (option == "--save-dir" && hasValue) {
      options.saveDir = argv[++i];
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--help") {
      std::fputs(kUsage, stdout);
      return {options, EXIT_SUCCESS};
    } else {
      std::fprintf(stderr, "Unknown or incomplete option: %s\n\n%s", argv[i], kUsage);
      return {options, kUsageError};
    }
  }
  return {options, std::nullopt};
}

int EndProcess(Exit exit, char** argv) {
  if (exit == Exit::kRestart) {
    // execv discards whatever stdio still buffers, and it returns only if it failed.
    std::fflush(nullptr);
    execv(ProgramPath().c_str(), argv);
    std::perror("Cannot restart");
    return EXIT_FAILURE;
  }
  return exit == Exit::kPanic ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace platform
