/*
 * Runs a stack of frame heaps in two memory regions, with the table of records at the start of the
 * MEM1 region. Init claims the regions and has to come first. PushHeap carves a heap off a
 * region's free start; popping works down from the top of the table and puts the free start back
 * to the base of each heap that goes. Allocation uses the heap that g_activeHeap points at, which
 * need not be the topmost; -1 means that there is none.
 */
#include "engine/memory/heaps.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/debug/assert.h"

namespace qorMem {

HeapRecord* g_heaps = nullptr;
int g_maxHeaps = 0;
int g_nHeaps = 0;
int g_activeHeap = -1;
char* g_pMEM1FreeStart = nullptr;
char* g_pMEM1End = nullptr;
char* g_pMEM2FreeStart = nullptr;
char* g_pMEM2End = nullptr;

namespace {

// Gives the next multiple of 32: 33 becomes 64, while 32 and 0 stay as they are.
constexpr size_t RoundUp(size_t size) {
  return (size + kDefaultAlignment - 1) / kDefaultAlignment * kDefaultAlignment;
}

bool HasName(int heap, const char* name) {
  return std::strncmp(g_heaps[heap].name, name, kHeapNameSize) == 0;
}

int FindLowest(const char* name) {
  for (int heap = 0; heap < g_nHeaps; ++heap) {
    if (HasName(heap, name)) return heap;
  }
  return -1;
}

// The start of the MEM2 arena moves with its heaps, since Init leaves that arena unclaimed. The
// MEM1 region was taken out of its arena in one go.
void SetFreeStart(eHeapLocation location, char* start) {
  if (location == MEM1) {
    g_pMEM1FreeStart = start;
  } else {
    g_pMEM2FreeStart = start;
    OSSetMEM2ArenaLo(start);
  }
}

}  // namespace

void Init(uint32_t mem1Size, int maxHeaps) {
  char* start = static_cast<char*>(OSGetMEM1ArenaLo());
  g_pMEM1End = start + RoundUp(mem1Size);
  OSSetMEM1ArenaLo(g_pMEM1End);

  g_maxHeaps = maxHeaps;
  g_heaps = reinterpret_cast<HeapRecord*>(start);
  g_pMEM1FreeStart = start + RoundUp(maxHeaps * sizeof(HeapRecord));
  g_nHeaps = 0;
  g_activeHeap = -1;

  g_pMEM2FreeStart = static_cast<char*>(OSGetMEM2ArenaLo());
  g_pMEM2End = static_cast<char*>(OSGetMEM2ArenaHi());
}

bool PushHeap(const char* name, uint32_t size, eHeapLocation location) {
  if (g_nHeaps >= g_maxHeaps) {
    QOR_REPORT("no room in the heap table for %.32s", name);
    return false;
  }
  char* base = location == MEM1 ? g_pMEM1FreeStart : g_pMEM2FreeStart;
  const char* end = location == MEM1 ? g_pMEM1End : g_pMEM2End;
  // Even an empty heap needs room for its bookkeeping.
  const size_t rounded = RoundUp(std::max(size, 1u));
  const bool fits = rounded <= static_cast<size_t>(end - base);
  MEMHeapHandle handle = fits ? MEMCreateFrmHeapEx(base, rounded, 0) : nullptr;
  if (!handle) {
    QOR_REPORT("no room for the heap %.32s of %u bytes", name, size);
    return false;
  }

  HeapRecord& record = g_heaps[g_nHeaps];
  record = {.size = size, .name = {}, .handle = handle, .base = base, .location = location};
  std::copy_n(name, strnlen(name, kHeapNameSize), record.name);
  SetFreeStart(location, base + rounded);
  g_activeHeap = g_nHeaps++;
  return true;
}

void PopHeap() {
  if (!QOR_ASSERT(g_activeHeap >= 0)) return;
  // Heaps can lie above the active one, so this starts at the top. The last record popped in a
  // region is then the lowest, and its base becomes the free start.
  while (g_nHeaps > g_activeHeap) {
    HeapRecord& record = g_heaps[--g_nHeaps];
    MEMDestroyFrmHeap(record.handle);
    SetFreeStart(record.location, record.base);
    record.size = 0;
  }
  --g_activeHeap;
}

void PopNamedHeap(const char* name) {
  int heap = g_nHeaps - 1;
  while (heap >= 0 && !HasName(heap, name)) --heap;
  if (heap < 0) return;

  const int wasActive = g_activeHeap;
  g_activeHeap = heap;
  PopHeap();
  // An active heap below the popped ones stays active; otherwise the heap just under them takes
  // over. When heap 2 is popped, an active 0 stays 0 and an active 3 becomes 1.
  g_activeHeap = std::min(g_activeHeap, wasActive);
}

void SetActiveHeap(const char* name) {
  if (const int heap = FindLowest(name); heap >= 0) g_activeHeap = heap;
}

const char* GetActiveHeap() { return g_activeHeap >= 0 ? g_heaps[g_activeHeap].name : ""; }

bool IsActiveHeap(const char* name) { return g_activeHeap >= 0 && HasName(g_activeHeap, name); }

bool HeapExists(const char* name) { return FindLowest(name) >= 0; }

void* AllocateAligned(const char* /*file*/, int /*line*/, size_t size, int alignment) {
  if (g_activeHeap < 0 || size > std::numeric_limits<uint32_t>::max()) return nullptr;
  return MEMAllocFromFrmHeapEx(g_heaps[g_activeHeap].handle, size, alignment);
}

void* Allocate(const char* file, int line, size_t size) {
  return AllocateAligned(file, line, size, kDefaultAlignment);
}

void* Allocate(const char* file, int line, size_t size, const char* heapName) {
  // Names can repeat. Without this check an active heap would lose the allocation to a lower one
  // of the same name.
  if (IsActiveHeap(heapName)) return Allocate(file, line, size);
  const ScopedActiveHeap scope(heapName);
  return Allocate(file, line, size);
}

ScopedActiveHeap::ScopedActiveHeap() {
  const char* name = GetActiveHeap();
  // A name of 32 characters has no terminator in its record; the spare zero byte of m_name
  // supplies one.
  std::copy_n(name, strnlen(name, kHeapNameSize), m_name);
}

ScopedActiveHeap::ScopedActiveHeap(const char* name) : ScopedActiveHeap() { SetActiveHeap(name); }

}  // namespace qorMem
