// Commands for the console itself: its buttons, its drive, its clock, its screen, its speaker and
// its memory.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/gfx/texture_manager.h"
#include "engine/memory/heaps.h"
#include "platform/audio/test_speaker.h"
#include "platform/console.h"
#include "platform/disc/drive.h"
#include "platform/flash.h"
#include "platform/flash/conditions.h"
#include "tests/journeys/runner/journey.h"
#include "tests/support/screen.h"

namespace journey {
namespace {

using Seconds = std::chrono::duration<double>;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 960;

// Takes the first argument as seconds, fractions included. Anything that is not a number raises a
// Lua error, so the caller goes no further.
platform::Duration CheckDuration(lua_State* L) {
  return std::chrono::duration_cast<platform::Duration>(Seconds(luaL_checknumber(L, 1)));
}

int Power(lua_State* /*L*/) {
  platform::PressPower();
  return 0;
}

int Reset(lua_State* /*L*/) {
  platform::PressReset();
  return 0;
}

int SetDisc(lua_State* L) {
  // The index of the name is cast to Condition, so the names must keep the order of that
  // enumeration. The null ends the list, and an unknown or absent name raises a Lua error.
  static const char* const kConditions[] = {"readable",   "ejected", "wrong",
                                            "unreadable", "broken",  nullptr};
  platform::disc::SetCondition(
      static_cast<platform::disc::Condition>(luaL_checkoption(L, 1, nullptr, kConditions)));
  return 0;
}

int SlowDisc(lua_State* L) {
  platform::disc::SetReadTime(CheckDuration(L));
  return 0;
}

int FillFlash(lua_State* /*L*/) {
  platform::flash::SetFreeSpace(platform::flash::Space{});
  return 0;
}

int FailFlash(lua_State* L) {
  using platform::flash::Command;
  static const char* const kNames[] = {"read-only", "out of blocks", nullptr};
  // Runs parallel to kNames: the index of the name picks the result.
  constexpr NANDResult kResults[] = {NAND_RESULT_ACCESS, NAND_RESULT_MAXBLOCKS};
  const int result = kResults[luaL_checkoption(L, 1, nullptr, kNames)];
  // The result is captured by value because the handler outlives this call. Writes get the failure
  // as their answer, and other commands get no answer from here.
  platform::flash::Intercept([result](Command command) {
    return command == Command::kWrite ? std::optional(result) : std::nullopt;
  });
  return 0;
}

int Now(lua_State* L) {
  lua_pushnumber(L, Seconds(platform::Now()).count());
  return 1;
}

int Screenshot(lua_State* L) {
  // The name is checked first, so a script with a bad one fails even when no screenshots are kept.
  const std::string name = luaL_checkstring(L, 1);
  if (g_settings.screenshotDir.empty()) return 0;
  std::filesystem::create_directories(g_settings.screenshotDir);
  test::Screenshot(kScreenshotWidth, kScreenshotHeight)
      .SavePng(g_settings.screenshotDir / (name + ".png"));
  return 0;
}

int Listen(lua_State* L) {
  platform::audio::StartRecording();
  const std::vector<float> values = platform::audio::TakeRecording();
  double energy = 0;
  float peak = 0;
  for (const float value : values) {
    energy += value * value;
    peak = std::max(peak, std::abs(value));
  }

  lua_newtable(L);
  // The mean square in decibels, with 0 for a steady full-scale value of 1; a steady 0.5 gives
  // about -6. Silence gives minus infinity, and so does an empty recording, for which the 1
  // prevents a division by zero.
  SetNumber(L, "level", 10 * std::log10(energy / std::max<double>(1, std::ssize(values))));
  SetNumber(L, "peak", peak);
  return 1;
}

double ResidentMegabytes() {
  long pages = 0;
  // The first number is the total size and the second the resident pages, so the second read
  // overwrites the first. With pages of 4096 bytes, 25600 of them make 100 megabytes.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int Usage(lua_State* L) {
  double heapBytesFree = 0;
  for (int heap = 0; heap < qorMem::g_nHeaps; ++heap) {
    heapBytesFree += MEMGetFrmHeapFreeSize(qorMem::g_heaps[heap].handle);
  }
  // Listing the directory takes a descriptor of its own, which is counted too. Compare two calls
  // rather than trusting the bare number.
  const std::filesystem::directory_iterator descriptors("/proc/self/fd");

  lua_newtable(L);
  SetNumber(L, "heaps", qorMem::g_nHeaps);
  SetNumber(L, "heap_bytes_free", heapBytesFree);
  SetNumber(L, "textures", TextureManager::GetState());
  SetNumber(L, "files", static_cast<double>(std::distance(descriptors, {})));
  // The address sanitizer keeps freed memory back on purpose.
  if (!kSanitized) SetNumber(L, "megabytes", ResidentMegabytes());
  return 1;
}

double ProcessorSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec))
      .count();
}

int Counters(lua_State* L) {
  lua_newtable(L);
  SetNumber(L, "time", Seconds(platform::Now()).count());
  SetNumber(L, "retraces", static_cast<double>(platform::RetraceCount()));
  SetNumber(L, "missed", static_cast<double>(platform::MissedRetraces()));
  // This clock adds up all threads of the process, while the next covers just the thread that runs
  // the command. Both are running totals, so a script needs the difference between two calls.
  SetNumber(L, "cpu", ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID));
  SetNumber(L, "console_cpu", ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID));
  return 1;
}

}  // namespace

void AddConsoleCommands(lua_State* L) {
  // No null entry closes this list; AddCommands is handed the array itself.
  static constexpr luaL_Reg kCommands[] = {
      {"power", Power},          {"reset", Reset},       {"set_disc", SetDisc},
      {"slow_disc", SlowDisc},   {"now", Now},           {"screenshot", Screenshot},
      {"usage", Usage},          {"counters", Counters}, {"fill_flash", FillFlash},
      {"fail_flash", FailFlash}, {"listen", Listen},
  };
  AddCommands(L, kCommands);
}

}  // namespace journey
