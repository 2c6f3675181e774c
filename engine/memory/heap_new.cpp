#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"

extern "C" void* glmrNew(size_t size) {
  void* p = qorMem::Allocate("glmr", __LINE__, size);
  QOR_ASSERT(p);
  return p;
}

extern "C" void* glmrNewArray(size_t size) { return glmrNew(size); }
