// The controller sockets from the outside, for tests: remotes that they operate themselves, and
// whatever they want the wired ports to report. Call these on the console's host thread.
#pragma once

#include "platform/input/remote.h"

namespace platform::input {

// Connects the channel's test remote, in place of whatever was there. It starts with a Nunchuk and
// a full battery, and keeps its state while it is unplugged.
Remote& PlugRemote(int channel);
// Disconnects whatever is on the channel.
void UnplugRemote(int channel);

void SetWiredPort(int port, const PADStatus& status);
// The mask of the latest PADReset.
uint32_t ProbedWiredPorts();

// The console's setting; on unless a test says otherwise.
void AllowRumble(bool allow);

}  // namespace platform::input
