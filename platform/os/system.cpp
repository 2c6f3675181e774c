/*
 * Holds the state behind the console's system calls: the options, the two buttons and the random
 * number generator. PressReset and PressPower only set a flag. The game's callback runs later,
 * when the scheduler calls DeliverButtons, and so counts as one of its callbacks. The calls that
 * end the game all pass a reason to platform::Halt and do not return.
 */
#include "platform/os/system.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <random>

#include "platform/console.h"
#include "platform/os.h"
#include "platform/os/clock.h"

namespace platform {
namespace {

struct Button {
  std::atomic<bool> pressed = false;
  void (*callback)() = nullptr;

  // A press that comes before the game listens waits for it.
  void Deliver() {
    // The callback is tested first, so a press without one keeps its flag. The flag is cleared
    // before the call, because a callback that ends in OSRestart never comes back to clear it.
    if (callback && pressed.exchange(false)) callback();
  }
};

constexpr uint32_t kTestSeed = 1;

Options g_options;
Button g_reset;
Button g_power;
uint32_t g_randomState = kTestSeed;

}  // namespace

void SwitchOn(const Options& options) {
  g_options = options;
  StartClock();
  OSSeedRand(IsTestForm() ? kTestSeed : std::random_device()());
}

const Options& GetOptions() { return g_options; }

void PressReset() { g_reset.pressed = true; }
void PressPower() { g_power.pressed = true; }

void DeliverButtons() {
  g_reset.Deliver();
  g_power.Deliver();
}

}  // namespace platform

void OSSetResetCallback(void (*callback)()) { platform::g_reset.callback = callback; }
void OSSetPowerCallback(void (*callback)()) { platform::g_power.callback = callback; }

void OSRestart(uint32_t /*code*/) { platform::Halt(platform::Exit::kRestart); }
void OSReturnToMenu() { platform::Halt(platform::Exit::kSystemMenu); }
void OSShutdownSystem() { platform::Halt(platform::Exit::kPowerOff); }

void OSPanic(const char* file, int line, const char* text) {
  OSReport("%s(%d): %s\n", file, line, text);
  platform::Halt(platform::Exit::kPanic);
}

void OSReport(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
}

int OSRand() {
  // A linear congruential generator, whose low half is too regular to use.
  constexpr uint32_t kMultiplier = 1103515245;
  constexpr uint32_t kIncrement = 12345;
  uint32_t& state = platform::g_randomState;
  state = state * kMultiplier + kIncrement;
  // Seed 1 gives the state 1103527590, whose upper half is 16838 before the mask.
  return static_cast<int>(state >> 16) & kOSRandMax;
}

void OSSeedRand(uint32_t seed) { platform::g_randomState = seed; }

SCLanguage SCGetLanguage() { return kSCEnglish; }
