// Scripts pass through a heap of their own: only what they build stays, in the Lua state.

#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "engine/script/lua_wrapper.h"

namespace {
constexpr uint32_t kHeapMargin = 0x400;
}

void IO::LoadLua(LuaWrapper* wrapper, const char* filename) {
  qorIO::Loader file(filename);
  const qorMem::ScopedActiveHeap restoreHeap;
  if (!qorMem::PushHeap("lua-temp", file.Remaining() + kHeapMargin, qorMem::MEM1)) return;
  const std::span<char> text = file.ReadAll();
  wrapper->LoadBuffer(text.data(), text.size(), filename);
  qorMem::PopHeap();
}
