// What a screen does when a save that the player asked for has ended. The save service has already
// told the player how it went; only two outcomes need more.
#pragma once

namespace Frontend {

// Saves the profile. Leaves the game if there is no room and the player chooses to go and make
// some, and switches the pointers off if the flash memory is corrupt.
void SaveProfile();

// The callback for a "save now?" message box whose first button says yes. `data` is not used.
void SaveProfileIfAccepted(void* data, int answer);

}  // namespace Frontend
