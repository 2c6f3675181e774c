// The first stages of start-up, which need nothing above the engine. Tests begin with them too.
#pragma once

// The heap stack, with "main" on it.
void InitMemory();
// The display lists, the graphics layer with the normalised projection, and the built-in font.
void InitGraphics();
