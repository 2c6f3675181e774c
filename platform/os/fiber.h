// A stack and a place on it. The console's threads are fibers of one host thread, which is what
// makes their unlocked globals safe and a simulated run repeatable.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace platform {

class Fiber {
 public:
  // Stands for the host thread's own stack.
  Fiber() = default;
  // `body` starts at the first switch to this fiber, and must never return.
  explicit Fiber(std::function<void()> body);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
  ~Fiber();

  // Called on the running fiber; returns when something switches back to it.
  void SwitchTo(Fiber& next);

 private:
  static void Enter();
  static void Arrive(void* fakeStack);

  std::function<void()> m_body;
  ucontext_t m_context{};
  void* m_mapping = nullptr;
  const void* m_stackBottom = nullptr;
  [[maybe_unused]] size_t m_stackSize = 0;  // Only the address sanitizer asks.
};

}  // namespace platform
