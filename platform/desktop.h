// The console on a desktop. The calling thread, which must be the process's main one, owns the
// window and its events; the console runs beside it, so a slow window never slows the game.
#pragma once

#include <functional>

#include "platform/console.h"

namespace platform {

// Switches the console on in its desktop form and runs `program` until it returns or ends the
// system. Closing the window, SIGINT and SIGTERM press the power button. When no window can be
// opened, that is explained on stderr and the result is kPanic.
Exit RunOnDesktop(const Options& options, const std::function<void()>& program);

}  // namespace platform
