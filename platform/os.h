// The console's operating system as the game sees it: two memory arenas with frame heaps over
// them, threads on one processor, the clock, and the ways in which a program ends.
#pragma once

#include <cstdint>

// Memory

void* OSGetMEM1ArenaLo();
void OSSetMEM1ArenaLo(void* lo);
void* OSGetMEM2ArenaLo();
void* OSGetMEM2ArenaHi();
void OSSetMEM2ArenaLo(void* lo);
bool OSIsArenaAddress(const void* address);
// An address inside a heap as a 32-bit number and back, for handles. Null is 0.
uint32_t OSCachedToPhysical(const void* address);
void* OSPhysicalToCached(uint32_t physical);

struct MEMFrameHeap;
using MEMHeapHandle = MEMFrameHeap*;

// The heap's bookkeeping takes the first 32 bytes of the range; null when even that does not fit.
MEMHeapHandle MEMCreateFrmHeapEx(void* start, uint32_t size, int options);
void* MEMAllocFromFrmHeapEx(MEMHeapHandle heap, uint32_t size, int alignment);
uint32_t MEMGetFrmHeapFreeSize(MEMHeapHandle heap);
void MEMDestroyFrmHeap(MEMHeapHandle heap);

// Threads. They take turns: one keeps the processor until it makes a platform call that waits.

struct OSThread {
  int id = -1;
};

// The thread starts suspended. It runs on a host stack: the one given is too small for a PC.
bool OSCreateThread(OSThread* thread, void (*function)(void*), void* argument, void* stackTop,
                    uint32_t stackSize, int priority);
// Suspensions are counted, and both calls give the count as it was before.
int OSResumeThread(OSThread* thread);
int OSSuspendThread(OSThread* thread);
// Lets other threads and completion callbacks run. Every polling loop must call it.
void OSYieldThread();
void VIWaitForRetrace();

// Clock and random numbers

inline constexpr int64_t kOSTicksPerSecond = 60'750'000;
int64_t OSGetTime();
constexpr int64_t OSTicksToMicroseconds(int64_t ticks) {
  return ticks * 8 / (kOSTicksPerSecond / 125'000);
}

inline constexpr int kOSRandMax = 32767;
// Takes the place of the C library's rand, whose range differs from host to host.
int OSRand();
void OSSeedRand(uint32_t seed);

// System settings

enum SCLanguage { kSCJapanese, kSCEnglish, kSCGerman, kSCFrench, kSCSpanish, kSCItalian, kSCDutch };
SCLanguage SCGetLanguage();

// Reset, power and the end of the program

void OSSetResetCallback(void (*callback)());
void OSSetPowerCallback(void (*callback)());

[[noreturn]] void OSRestart(uint32_t code);
[[noreturn]] void OSReturnToMenu();
[[noreturn]] void OSShutdownSystem();
[[noreturn]] void OSPanic(const char* file, int line, const char* text);

// Prints on the debug console, which is stderr.
[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);
