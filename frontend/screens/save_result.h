// Saving at the player's request, for the screens that offer it. The save service tells the player
// how it went; only two outcomes need more.
#pragma once

namespace Frontend {

// Saves the profile. Leaves the game if there is no room and the player chooses to go and make
// some, and switches the pointers off if the flash memory is corrupt.
void SaveProfile();

// The callback for a "save now?" message box whose first button says yes. `data` is not used.
void SaveProfileIfAccepted(void* data, int answer);

}  // namespace Frontend
