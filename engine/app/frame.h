// Recording and showing frames. There are two display lists: one is recorded while the graphics
// processor draws the other.
#pragma once

#include <cstdint>

void InitDisplayLists();
void* GetDisplayList();
constexpr uint32_t GetDisplayListSize() { return 0x80000; }
void SwapDisplayList();
// An empty hook: the graphics processor sees a recorded list with no cache in its way.
void CacheFlushDisplayList();

// Swaps the frame buffers, hands the recorded list to the graphics processor and takes the other.
void ShowRecordedFrame();

void StartRender();
// Also waits for the retrace and shows the frame.
void EndRender();

// For the disc-error screen, which may have to interrupt a frame.
void glmrStartRender();
void glmrStopRender();
bool glmrIsRendering();

// Multiplies the projection by the one that maps 0 to 1, from the top left, onto the screen.
void SetOrtho();
