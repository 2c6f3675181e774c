// The simulated console from the outside: switching it on, running a program, its buttons, and
// the hooks by which services and tests join its clock. Game code does not include this.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace platform {

enum class Form {
  kDesktop,  // A window, a speaker, real controllers and real time.
  kTest,     // No devices; a retrace returns at once and advances a simulated clock.
};

struct Options {
  Form form = Form::kTest;
  std::filesystem::path discDir;
  std::filesystem::path saveDir;
  bool fullscreen = false;
};

// Call once, before anything else. Each service opens its device when the game first asks for it.
void SwitchOn(const Options& options);
const Options& GetOptions();
inline bool IsTestForm() { return GetOptions().form == Form::kTest; }

enum class Exit { kReturned, kRestart, kSystemMenu, kPowerOff, kPanic };

// Runs `program` as the console's main thread until it returns or ends the system. All the
// console's threads share the calling host thread. A test may also call game code directly, as
// long as that code does not end the system.
Exit Run(const std::function<void()>& program);
// Ends Run from any of the console's threads.
[[noreturn]] void Halt(Exit reason);

// Safe from any host thread and from a signal handler.
void PressReset();
void PressPower();

using Duration = std::chrono::nanoseconds;
inline constexpr Duration kRetracePeriod{16'683'333};  // 59.94 Hz

// Time since SwitchOn, real or simulated. Safe from any host thread.
Duration Now();
uint64_t RetraceCount();
// Retraces that went by while the game was still busy with the frame before.
uint64_t MissedRetraces();
// Keeps the processor busy for that long, as a slow frame would: no thread or hook runs.
void Stall(Duration duration);

// `hook` runs at every retrace from now on, before any waiting thread goes on, and must not wait.
// It is how a test plays the user's role.
void OnRetrace(std::function<void()> hook);

// Queues a completion callback, to be delivered inside the next platform call that waits. No
// thread runs until it has returned, even if it waits for the disc or the retrace.
void Post(std::function<void()> completion);
// Delivers completions and lets other threads run, like OSYieldThread, but never idles.
void Poll();

// Says that the calling thread draws frames. While another thread is busy, retraces are served
// only for the sake of such a thread, so that controllers are sampled once between two frames.
void NoteDrawingThread();

// Calls `release` when the frame heap that holds `address` is destroyed. Does nothing for an
// address outside every heap.
void ReleaseWithHeap(const void* address, std::function<void()> release);

}  // namespace platform
