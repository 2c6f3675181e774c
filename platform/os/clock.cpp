/*
 * Gives the time since StartClock on the desktop, and in the test form a simulated time that moves
 * on only through IdleUntil, so that Stall costs no real waiting there.
 */
#include "platform/os/clock.h"

#include <atomic>
#include <thread>

#include "platform/os.h"

namespace platform {
namespace {

std::chrono::steady_clock::time_point g_start;
std::atomic<Duration> g_simulated{};

}  // namespace

void StartClock() { g_start = std::chrono::steady_clock::now(); }

Duration Now() {
  return IsTestForm() ? g_simulated.load() : std::chrono::steady_clock::now() - g_start;
}

void IdleUntil(Duration time) {
  if (!IsTestForm()) {
    std::this_thread::sleep_until(g_start + time);
  } else if (time > Now()) {
    // A time already past is ignored, which keeps the counter from going back.
    g_simulated = time;
  }
}

void Stall(Duration duration) { IdleUntil(Now() + duration); }

}  // namespace platform

int64_t OSGetTime() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kOSTicksPerSecond>>;
  return std::chrono::duration_cast<Ticks>(platform::Now()).count();
}
