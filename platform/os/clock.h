// The console's time: the host's steady clock on the desktop, a counter in the test form.
#pragma once

#include "platform/console.h"

namespace platform {

void StartClock();
// Sleeps on the desktop; jumps in the test form.
void IdleUntil(Duration time);

}  // namespace platform
