// One processor: which of the console's threads runs, and when the retrace comes. A callback is
// like an interrupt: it borrows the stack of whichever thread waited, and no thread runs until it
// has returned, even if it waits itself.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <list>
#include <utility>

#include "platform/console.h"
#include "platform/os.h"
#include "platform/os/clock.h"
#include "platform/os/fiber.h"
#include "platform/os/system.h"

namespace platform {
namespace {

// How long a polling loop sleeps when there was nothing else to do.
constexpr Duration kIdleSlice = std::chrono::milliseconds(1);

struct Thread {
  Fiber* fiber;
  int suspensions = 0;
  bool waiting = false;
  bool draws = false;

  bool Ready() const { return suspensions <= 0 && !waiting; }
};

class Scheduler {
 public:
  Exit Run(const std::function<void()>& program) {
    m_main.fiber = &m_fibers.emplace_back([this, &program] {
      program();
      Halt(Exit::kReturned);
    });
    m_host.SwitchTo(*m_main.fiber);
    return m_exit;
  }

  [[noreturn]] void Halt(Exit reason) {
    if (m_main.fiber == &m_host) {
      OSReport("The system was ended outside platform::Run.\n");
      std::abort();
    }
    Fiber& running = *m_current->fiber;
    m_exit = reason;
    m_main = Thread{&m_host};
    m_current = &m_main;
    m_inCallback = false;
    if (reason != Exit::kReturned) {
      for (Thread& thread : m_threads) thread.suspensions = 1;
    }
    running.SwitchTo(m_host);
    std::abort();
  }

  int Create(void (*function)(void*), void* argument) {
    Fiber& fiber = m_fibers.emplace_back([this, function, argument] {
      function(argument);
      for (;;) Suspend(*m_current);
    });
    m_threads.push_back({.fiber = &fiber, .suspensions = 1});
    return static_cast<int>(m_threads.size()) - 1;
  }

  Thread& Find(const OSThread& thread) { return m_threads.at(thread.id); }
  Thread& Current() { return *m_current; }

  int Suspend(Thread& thread) {
    const int before = thread.suspensions++;
    if (&thread == m_current && !m_inCallback) Block();
    return before;
  }

  void WaitForRetrace() {
    if (m_inCallback) {
      SkipPastRetraces();
      IdleUntil(m_nextRetrace);
      Retrace();
    } else {
      m_current->waiting = true;
      Block();
    }
  }

  // True when anything else got to run.
  bool Poll() {
    const bool delivered = Deliver();
    if (m_inCallback) return delivered;
    if (Now() >= m_nextRetrace && SomeoneWaitsToDraw()) Retrace();
    Thread* other = FirstReady(m_current);
    if (other) SwitchTo(*other);
    return delivered || other;
  }

  // Nothing can happen before the retrace that a drawing thread waits for.
  void Idle() const {
    const bool untilRetrace = !m_inCallback && SomeoneWaitsToDraw();
    IdleUntil(untilRetrace ? m_nextRetrace : Now() + kIdleSlice);
  }

  void Post(std::function<void()> completion) { m_completions.push_back(std::move(completion)); }

  void OnRetrace(std::function<void()> hook) { m_hooks.push_back(std::move(hook)); }

  uint64_t retraces = 0;
  uint64_t missedRetraces = 0;

 private:
  void Block() {
    // A frame that was not ready for its retrace waits for the next one.
    if (!FirstReady(nullptr)) SkipPastRetraces();
    Deliver();
    while (!FirstReady(nullptr)) {
      IdleUntil(m_nextRetrace);
      Retrace();
    }
    SwitchTo(*FirstReady(nullptr));
  }

  // The main thread comes last, so that it sees the controllers as sampled at this retrace.
  Thread* FirstReady(const Thread* except) {
    for (Thread& thread : m_threads) {
      if (&thread != except && thread.Ready()) return &thread;
    }
    return &m_main != except && m_main.Ready() ? &m_main : nullptr;
  }

  bool SomeoneWaitsToDraw() const {
    const auto waitsToDraw = [](const Thread& thread) {
      return thread.draws && thread.waiting && thread.suspensions <= 0;
    };
    return waitsToDraw(m_main) || std::ranges::any_of(m_threads, waitsToDraw);
  }

  void SwitchTo(Thread& next) {
    if (&next == m_current) return;
    std::exchange(m_current, &next)->fiber->SwitchTo(*next.fiber);
  }

  void SkipPastRetraces() {
    for (const Duration now = Now(); m_nextRetrace < now; m_nextRetrace += kRetracePeriod) {
      ++missedRetraces;
    }
  }

  void Retrace() {
    ++retraces;
    m_nextRetrace += kRetracePeriod;
    SkipPastRetraces();

    for (const auto& hook : m_hooks) Call(hook);
    Deliver();

    m_main.waiting = false;
    for (Thread& thread : m_threads) {
      if (thread.suspensions <= 0) thread.waiting = false;
    }
  }

  // Whatever these completions post in turn waits for the next delivery.
  bool Deliver() {
    DeliverButtons();
    const size_t due = m_completions.size();
    // One that waits has the others delivered meanwhile, so the queue may run dry early.
    for (size_t i = 0; i < due && !m_completions.empty(); ++i) {
      const std::function<void()> completion = std::move(m_completions.front());
      m_completions.pop_front();
      Call(completion);
    }
    return due > 0;
  }

  void Call(const std::function<void()>& callback) {
    const bool nested = std::exchange(m_inCallback, true);
    callback();
    m_inCallback = nested;
  }

  Fiber m_host;
  std::list<Fiber> m_fibers;
  Thread m_main{&m_host};
  std::deque<Thread> m_threads;
  Thread* m_current = &m_main;

  Duration m_nextRetrace = kRetracePeriod;
  std::list<std::function<void()>> m_hooks;
  std::deque<std::function<void()>> m_completions;
  bool m_inCallback = false;
  Exit m_exit = Exit::kReturned;
};

// Never destroyed: halted threads still have their stacks when the process ends.
Scheduler& TheScheduler() {
  static auto* scheduler = new Scheduler;
  return *scheduler;
}

}  // namespace

Exit Run(const std::function<void()>& program) { return TheScheduler().Run(program); }
void Halt(Exit reason) { TheScheduler().Halt(reason); }

uint64_t RetraceCount() { return TheScheduler().retraces; }
uint64_t MissedRetraces() { return TheScheduler().missedRetraces; }

void OnRetrace(std::function<void()> hook) { TheScheduler().OnRetrace(std::move(hook)); }

void Post(std::function<void()> completion) { TheScheduler().Post(std::move(completion)); }
void Poll() { TheScheduler().Poll(); }
void NoteDrawingThread() { TheScheduler().Current().draws = true; }

}  // namespace platform

using platform::TheScheduler;

bool OSCreateThread(OSThread* thread, void (*function)(void*), void* argument, void* /*stackTop*/,
                    uint32_t /*stackSize*/, int /*priority*/) {
  thread->id = TheScheduler().Create(function, argument);
  return true;
}

int OSResumeThread(OSThread* thread) {
  int& suspensions = TheScheduler().Find(*thread).suspensions;
  return std::exchange(suspensions, std::max(suspensions - 1, 0));
}

int OSSuspendThread(OSThread* thread) {
  return TheScheduler().Suspend(TheScheduler().Find(*thread));
}

void OSYieldThread() {
  if (!TheScheduler().Poll()) TheScheduler().Idle();
}

void VIWaitForRetrace() { TheScheduler().WaitForRetrace(); }
