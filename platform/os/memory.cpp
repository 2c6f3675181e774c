// The two arenas and their frame heaps. Under the address sanitizer a heap is poisoned, except for
// the blocks that it has handed out, and wholly once it is destroyed.

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/os.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Lies at the start of its own heap. Free space runs from next to end, and next only moves up.
struct alignas(32) MEMFrameHeap {
  char* next;
  char* end;
};

namespace {

constexpr size_t kMEM1Size = 24 << 20;
constexpr size_t kMEM2Size = 64 << 20;

// Read by operator delete on every host thread.
std::atomic<char*> g_memory = nullptr;

struct Arenas {
  Arenas() {
    // One mapping holds both arenas, MEM2 directly after MEM1, so one range test and one base
    // address serve for both.
    void* memory = mmap(nullptr, kMEM1Size + kMEM2Size, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
#ifdef __SANITIZE_ADDRESS__
    __lsan_register_root_region(memory, kMEM1Size + kMEM2Size);
#endif
    g_memory = static_cast<char*>(memory);
    mem1Lo = g_memory;
    mem2Lo = g_memory + kMEM1Size;
    mem2Hi = g_memory + kMEM1Size + kMEM2Size;
  }

  void* mem1Lo;
  void* mem2Lo;
  void* mem2Hi;
  // For each living heap, the host resources that end with it.
  std::map<MEMFrameHeap*, std::vector<std::function<void()>>, std::less<>> heaps;
};

Arenas& TheArenas() {
  // Made at first use and never destroyed, since blocks may still be deleted late in the program's
  // exit.
  static auto* arenas = new Arenas;
  return *arenas;
}

uintptr_t AlignUp(uintptr_t value, uintptr_t alignment) {
  // With an alignment of 32, 33 becomes 64 and 64 stays as it is.
  return (value + alignment - 1) / alignment * alignment;
}

char* AlignUp(char* address, uintptr_t alignment) {
  const auto value = reinterpret_cast<uintptr_t>(address);
  return address + (AlignUp(value, alignment) - value);
}

// Keeps resident memory down to what the living heaps hold.
void ReturnPagesToHost(char* begin, char* end) {
  const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  char* first = AlignUp(begin, pageSize);
  // Only whole pages inside the range go, since the ones at its edges may hold a neighbour's data.
  // Their contents are lost and read as zero afterwards. The test covers a range so short that
  // rounding up passes its end.
  if (first < end) madvise(first, (end - first) / pageSize * pageSize, MADV_DONTNEED);
}

}  // namespace

void* OSGetMEM1ArenaLo() { return TheArenas().mem1Lo; }
void OSSetMEM1ArenaLo(void* lo) { TheArenas().mem1Lo = lo; }
void* OSGetMEM2ArenaLo() { return TheArenas().mem2Lo; }
void* OSGetMEM2ArenaHi() { return TheArenas().mem2Hi; }
void OSSetMEM2ArenaLo(void* lo) { TheArenas().mem2Lo = lo; }

bool OSIsArenaAddress(const void* address) {
  const auto start = reinterpret_cast<uintptr_t>(g_memory.load(std::memory_order_relaxed));
  // An address below the start wraps round to a huge number, so one comparison checks both ends.
  // Before the arenas exist the start is 0 and nothing belongs to them. Asking TheArenas instead
  // would create them from inside operator delete.
  return start && reinterpret_cast<uintptr_t>(address) - start < kMEM1Size + kMEM2Size;
}

uint32_t OSCachedToPhysical(const void* address) {
  // The number is the distance from the start of MEM1, so the first byte of MEM2 gives 24 << 20,
  // or 25165824.
  return address ? static_cast<uint32_t>(static_cast<const char*>(address) - g_memory) : 0;
}

void* OSPhysicalToCached(uint32_t physical) { return physical ? g_memory + physical : nullptr; }

MEMHeapHandle MEMCreateFrmHeapEx(void* start, uint32_t size, int /*options*/) {
  if (size < sizeof(MEMFrameHeap)) return nullptr;
  char* bytes = static_cast<char*>(start);
  ASAN_POISON_MEMORY_REGION(start, size);
  ASAN_UNPOISON_MEMORY_REGION(start, sizeof(MEMFrameHeap));
  auto* heap = new (start) MEMFrameHeap{bytes + sizeof(MEMFrameHeap), bytes + size};
  // Enters the heap with an empty list; this entry is what marks it as living.
  TheArenas().heaps[heap];
  return heap;
}

void* MEMAllocFromFrmHeapEx(MEMHeapHandle heap, uint32_t size, int alignment) {
  char* block = AlignUp(heap->next, alignment);
  // The difference is signed, because aligning can carry the block past the end. On failure next
  // is unchanged, so a smaller request may still succeed.
  if (heap->end - block < static_cast<ptrdiff_t>(size)) return nullptr;
  heap->next = block + size;
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

uint32_t MEMGetFrmHeapFreeSize(MEMHeapHandle heap) {
  // Alignment is not counted, so an aligned request for this much can fail.
  return static_cast<uint32_t>(heap->end - heap->next);
}

void MEMDestroyFrmHeap(MEMHeapHandle heap) {
  // Taking the record out first makes a second destruction of the same heap do nothing.
  const auto record = TheArenas().heaps.extract(heap);
  if (!record) return;
  for (const auto& release : record.mapped()) release();

  char* begin = reinterpret_cast<char*>(heap);
  // Must be read before the pages go back, since the heap's own fields lie in them.
  char* end = heap->end;
  ReturnPagesToHost(begin, end);
  ASAN_POISON_MEMORY_REGION(begin, end - begin);
}

void platform::ReleaseWithHeap(const void* address, std::function<void()> release) {
  auto& heaps = TheArenas().heaps;
  // The first heap that starts beyond the address; the one before it is the only candidate. If the
  // address is not below that one's end either, the function is dropped without being called.
  auto above = heaps.upper_bound(address);
  if (above == heaps.begin()) return;
  auto& [heap, releases] = *--above;
  if (std::less<const void*>()(address, heap->end)) releases.push_back(std::move(release));
}
