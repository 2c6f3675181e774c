// The process's own operator new and delete. The game's `new` does not come here (see
// cmake/heap_new.cmake), but its `delete` does, and must leave the arenas alone.

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/os.h"

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  // malloc may give null for 0 bytes, which would look like a failure.
  return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void* operator new(size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  // posix_memalign refuses a boundary smaller than a pointer: with 8-byte pointers, an alignment
  // of 4 becomes 8.
  const size_t boundary = std::max(static_cast<size_t>(alignment), sizeof block);
  if (posix_memalign(&block, boundary, size ? size : 1) == 0) return block;
  throw std::bad_alloc();
}

// The handler belongs to the whole function and turns the throwing form's exception into null.
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept try {
  return operator new(size, alignment);
} catch (const std::bad_alloc&) {
  return nullptr;
}

void operator delete(void* block) noexcept {
  // Arena blocks belong to their heap, which gives them up all at once. Null is not an arena
  // address and goes to free, which ignores it.
  if (!OSIsArenaAddress(block)) std::free(block);
}

// The array forms pass to the single ones, so the arena test stays in one place.
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }
// Blocks from posix_memalign are released with free as well, so the alignment does not matter
// here.
void operator delete(void* block, std::align_val_t) noexcept { operator delete(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { operator delete(block); }
