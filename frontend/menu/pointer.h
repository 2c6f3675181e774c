// The two players' pointers: which remotes point, which pointer is the active one, the sparkling
// trail behind it, and the short buzz when it moves onto something new.
#pragma once

namespace Frontend {

enum ePointerState : int {
  kPointerOff = 0,
  kPointerPlayer1 = 1,
  kPointerBothPlayer1Active = 2,
  kPointerBothPlayer2Active = 3,
  kPointerHomeMenu = 4,  // Every remote points, and the Home menu draws the pointers.
};

inline constexpr int kNoPointerObject = -1;

void PointerInit();
void PointerUpdate();
void PointerRender();

void PointerSetState(ePointerState state);
ePointerState PointerGetState();
// The state in which every player of the game points, and `active` does the choosing.
constexpr ePointerState PointerStateFor(int players, int active = 0) {
  if (players == 1) return kPointerPlayer1;
  return active == 0 ? kPointerBothPlayer1Active : kPointerBothPlayer2Active;
}

// Menus report what is under the active pointer, once a frame.
void PointerSetObject(int id);
// While locked, those reports are ignored.
void PointerLockObject(bool lock);
// A short buzz of the active pointer's remote.
void PointerNudge();

void PointerKillParticles();
void PointerStartParticles();

}  // namespace Frontend
