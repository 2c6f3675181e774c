// The game as a process of the PC: its command line, and how it ends or starts again.
#pragma once

#include <optional>

#include "platform/console.h"

namespace platform {

struct CommandLine {
  Options options;
  // Set when there is nothing to run: the help has been printed, or an option was wrong.
  std::optional<int> exitStatus;
};

// By default the disc lies beside the program and the save in the user's data directory.
CommandLine ReadCommandLine(int argc, char** argv);

// Gives the exit status. For a restart, replaces the process with a fresh one instead.
int EndProcess(Exit exit, char** argv);

}  // namespace platform
