#include "platform/os/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

// As much as a host thread gets: decoders and the OpenGL driver run on these stacks.
constexpr size_t kStackSize = 8 << 20;
constexpr size_t kGuardSize = 64 << 10;

Fiber* g_leaving = nullptr;
Fiber* g_arriving = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body) : m_body(std::move(body)), m_stackSize(kStackSize) {
  m_mapping = mmap(nullptr, kGuardSize + kStackSize, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (m_mapping == MAP_FAILED) throw std::bad_alloc();
  mprotect(m_mapping, kGuardSize, PROT_NONE);
  void* stack = static_cast<char*>(m_mapping) + kGuardSize;
  m_stackBottom = stack;

  getcontext(&m_context);
  m_context.uc_stack.ss_sp = stack;
  m_context.uc_stack.ss_size = kStackSize;
  makecontext(&m_context, Enter, 0);
#ifdef __SANITIZE_ADDRESS__
  // A halted thread is never unwound; what it points to has not leaked.
  __lsan_register_root_region(stack, kStackSize);
#endif
}

Fiber::~Fiber() {
  if (!m_mapping) return;
#ifdef __SANITIZE_ADDRESS__
  __lsan_unregister_root_region(m_stackBottom, kStackSize);
#endif
  munmap(m_mapping, kGuardSize + kStackSize);
}

void Fiber::SwitchTo(Fiber& next) {
  g_leaving = this;
  g_arriving = &next;
  void* fakeStack = nullptr;
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_start_switch_fiber(&fakeStack, next.m_stackBottom, next.m_stackSize);
#endif
  // Not swapcontext, which the address sanitizer intercepts and gets wrong.
  volatile bool resumed = false;
  getcontext(&m_context);
  if (!resumed) {
    resumed = true;
    setcontext(&next.m_context);
  }
  Arrive(fakeStack);
}

void Fiber::Enter() {
  Arrive(nullptr);
  g_arriving->m_body();
}

void Fiber::Arrive([[maybe_unused]] void* fakeStack) {
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_finish_switch_fiber(fakeStack, &g_leaving->m_stackBottom, &g_leaving->m_stackSize);
#endif
}

}  // namespace platform
