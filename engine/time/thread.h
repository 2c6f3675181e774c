// A thread that runs its body once per retrace while it is awake. It never ends.
#pragma once

#include <cstdint>

#include "platform/os.h"

class QorThread {
 public:
  using Func = void (*)(void* param);

  // The thread starts asleep.
  explicit QorThread(uint32_t stackSize);
  QorThread(const QorThread&) = delete;
  QorThread& operator=(const QorThread&) = delete;

  void SetFuncAndParam(Func func, void* param);
  Func GetFunc() const { return m_Func; }
  void* GetParam() const { return m_Param; }

  // Counted: every Sleep needs a Wake of its own.
  void Wake();
  void Sleep();

 private:
  static void ThreadFunc(void* self);

  Func m_Func = nullptr;
  void* m_Param = nullptr;
  char* m_Stack = nullptr;
  uint32_t m_StackSize;
  OSThread m_Thread;
};

// The console does not tell its threads apart: each counts as the main one.
inline int glmrGetMainThreadId() { return 0; }
inline int glmrGetCurrentThreadId() { return 0; }
