/*
 * The constructor allocates a stack and creates a thread around ThreadFunc, which looks up the
 * function again on each pass, so a thread without one just idles.
 */
#include "engine/time/thread.h"

#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"

namespace {
constexpr int kPriority = 16;
}

QorThread::QorThread(uint32_t stackSize) : m_StackSize(stackSize) {
  QOR_ASSERT(stackSize > 0);
  m_Stack = static_cast<char*>(qorMem::Allocate(__FILE_NAME__, __LINE__, stackSize, "main"));
  // The stack grows downwards, so the thread is given the address just past its end.
  char* stackTop = QOR_ASSERT(m_Stack) ? m_Stack + m_StackSize : nullptr;
  const bool ret = OSCreateThread(&m_Thread, ThreadFunc, this, stackTop, m_StackSize, kPriority);
  QOR_ASSERT(ret);
}

void QorThread::SetFuncAndParam(Func func, void* param) {
  m_Func = func;
  m_Param = param;
}

void QorThread::Wake() { OSResumeThread(&m_Thread); }

void QorThread::Sleep() { OSSuspendThread(&m_Thread); }

void QorThread::ThreadFunc(void* self) {
  const auto* thread = static_cast<QorThread*>(self);
  for (;;) {
    if (thread->m_Func) thread->m_Func(thread->m_Param);
    VIWaitForRetrace();
  }
}
