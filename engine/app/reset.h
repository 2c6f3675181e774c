// The reset and power buttons, and the one way out of the program.
#pragma once

enum eResetState : int {
  kResetNone = 0,
  kResetRestart = 1,
  kResetSystemMenu = 2,
  kResetPowerOff = 3,
};

// The pending request. Only the two buttons set it.
extern eResetState g_ResetState;

void WiiInit();
void ResetCallback();
void PowerCallback();

// Safe before the controllers have been set up.
void StopAllRumble();

// Silences and blanks everything, lets a save finish, and ends the program.
[[noreturn]] void glmrReset(eResetState state);

// Every loop that can keep the player waiting calls this.
inline void HonourResetRequest() {
  if (g_ResetState != kResetNone) glmrReset(g_ResetState);
}
