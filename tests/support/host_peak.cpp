#include "tests/support/host_peak.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace {

std::atomic<bool> g_counting = false;
std::atomic<int64_t> g_inUse = 0;
std::atomic<int64_t> g_most = 0;

void Count(int64_t bytes) {
  const int64_t inUse = g_inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  int64_t most = g_most.load(std::memory_order_relaxed);
  while (inUse > most && !g_most.compare_exchange_weak(most, inUse, std::memory_order_relaxed)) {
  }
}

bool Counting() { return g_counting.load(std::memory_order_relaxed); }

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

// The address sanitizer has its own allocator, which tells hooks of each block that it hands out
// or takes back, at the size that was asked for. A block that grows is always moved. GCC ships no
// header that declares them.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* block);
}

namespace {

void OnMalloc(const volatile void*, size_t size) {
  if (Counting()) Count(static_cast<int64_t>(size));
}

// Called before the block is let go, while its size can still be asked.
void OnFree(const volatile void* block) {
  if (Counting()) Count(-static_cast<int64_t>(__sanitizer_get_allocated_size(block)));
}

void StartCounting() {
  [[maybe_unused]] static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}

}  // namespace

#else

// Every way into the C library's allocator, passed on to its own entry points. The program's
// definitions take the place of the library's for every shared library too, FFmpeg's included.
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own names for its allocator.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
void __libc_free(void* block);
size_t malloc_usable_size(void* block) noexcept;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// What the allocator counts as in use for a block: what it may hold, and the size in front.
int64_t BlockBytes(void* block) {
  return block ? static_cast<int64_t>(malloc_usable_size(block) + sizeof(size_t)) : 0;
}

void* Counted(void* block) {
  if (block && Counting()) Count(BlockBytes(block));
  return block;
}

void StartCounting() {}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
void* memalign(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}
void* valloc(size_t size) noexcept { return Counted(__libc_valloc(size)); }
void* pvalloc(size_t size) noexcept { return Counted(__libc_pvalloc(size)); }

int posix_memalign(void** block, size_t alignment, size_t size) noexcept {
  const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
  if (!powerOfTwo || alignment % sizeof(void*) != 0) return EINVAL;
  void* aligned = Counted(__libc_memalign(alignment, size));
  if (!aligned) return ENOMEM;
  *block = aligned;
  return 0;
}

void free(void* block) noexcept {
  if (block && Counting()) Count(-BlockBytes(block));
  __libc_free(block);
}

void* realloc(void* block, size_t size) noexcept {
  if (!Counting()) return __libc_realloc(block, size);
  const int64_t before = BlockBytes(block);
  void* grown = __libc_realloc(block, size);
  if (grown == block) {
    Count(BlockBytes(grown) - before);
  } else if (grown || size == 0) {
    // Moved, or let go for a size of 0; a failure leaves the block as it was.
    Count(BlockBytes(grown));
    Count(-before);
  }
  return grown;
}

void* reallocarray(void* block, size_t count, size_t size) noexcept {
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, bytes);
}

}  // extern "C"

#endif

namespace test {

HostPeak::HostPeak() {
  StartCounting();
  g_inUse = 0;
  g_most = 0;
  g_counting = true;
}

HostPeak::~HostPeak() { g_counting = false; }

size_t HostPeak::Most() const { return static_cast<size_t>(std::max<int64_t>(g_most, 0)); }

}  // namespace test
