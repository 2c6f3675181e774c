// Where the PC's keyboard, mouse and gamepads enter the console. The thread that owns the window
// calls these while the console runs on another; a test calls them without a window.
#pragma once

#include <SDL.h>

namespace platform::input {

// Starts SDL's gamepad support. Gamepads, also those already plugged in, then arrive as events.
void OpenGamepads();
// Call before SDL_Quit.
void CloseGamepads();

// Takes any event and ignores those that are not input. `picture` is where the game's picture
// lies in the window, in the units of the mouse events.
void HandleEvent(const SDL_Event& event, const SDL_Rect& picture);

}  // namespace platform::input
