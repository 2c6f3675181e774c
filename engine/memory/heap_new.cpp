// What `new` means in the game's code; cmake/heap_new.cmake sends it here. `delete` runs
// destructors and leaves the memory to its heap.

#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"

extern "C" void* glmrNewAligned(size_t size, size_t alignment) {
  void* p = qorMem::AllocateAligned("glmr", __LINE__, size, static_cast<int>(alignment));
  QOR_ASSERT(p);
  return p;
}

extern "C" void* glmrNew(size_t size) { return glmrNewAligned(size, qorMem::kDefaultAlignment); }

extern "C" void* glmrNewArray(size_t size) { return glmrNew(size); }
