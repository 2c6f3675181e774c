// The frame timer, which gives every animation and fade the time to advance by.
#pragma once

#include <cstdint>

// Microseconds. It wraps after about 71 minutes, so only differences mean anything.
uint32_t GetCurrentTime();
// The seconds since `lastTime`, a reading of GetCurrentTime, which is then brought up to date.
float LapSeconds(uint32_t& lastTime);

void InitTimer();
void TickTimer();
// Seconds between the last two ticks, at most 1/15, so that nothing jumps after a load.
float GetPrevFrameTime();
