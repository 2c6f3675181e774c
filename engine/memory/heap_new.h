// Sends the game's `new` to the active heap. The build includes this header ahead of every source
// of the game, where it gives the operators other symbol names; so the host's libraries (the OpenGL
// driver, the decoders) keep the ordinary `new`, and nothing of theirs ends up in a popped heap.
#pragma once

#include <cstddef>

// Null when the heap is full. `delete` runs destructors and leaves the memory to its heap.
void* operator new(std::size_t size) __asm__("glmrNew");
void* operator new[](std::size_t size) __asm__("glmrNewArray");
