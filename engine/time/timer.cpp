/*
 * Turns the OS clock into 32-bit microseconds and keeps the length of the last tick for the game
 * to read.
 */
#include "engine/time/timer.h"

#include <algorithm>
#include <utility>

#include "platform/os.h"

namespace {

constexpr float kLongestFrame = 1.0f / 15.0f;
constexpr float kSecondsPerMicrosecond = 0.000001f;

uint32_t gLastTick = 0;
float gLastFrameTime = 0.0f;

}  // namespace

uint32_t GetCurrentTime() { return static_cast<uint32_t>(OSTicksToMicroseconds(OSGetTime())); }

float LapSeconds(uint32_t& lastTime) {
  const uint32_t now = GetCurrentTime();
  // The unsigned difference survives one wrap: from 0xfffffff0 to 0x10 is 32 microseconds.
  return static_cast<float>(now - std::exchange(lastTime, now)) * kSecondsPerMicrosecond;
}

void InitTimer() { TickTimer(); }

void TickTimer() { gLastFrameTime = LapSeconds(gLastTick); }

float GetPrevFrameTime() { return std::min(gLastFrameTime, kLongestFrame); }
