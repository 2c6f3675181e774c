// What the scheduler needs from the rest of the system.
#pragma once

namespace platform {

// Calls the game's callback for each of the reset and power buttons that has been pressed.
void DeliverButtons();

}  // namespace platform
