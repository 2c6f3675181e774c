// The flash memory from the outside, for tests that want it to fail or to be full.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform::flash {

enum class Command {
  kChangeDir,
  kCreateDir,
  kCheck,
  kGetStatus,
  kCreate,
  kDelete,
  kOpen,
  kRead,
  kWrite,
  kClose,
};

// Sees each command just before it is carried out. When it gives a result, the command ends with
// that and does nothing.
using Interceptor = std::function<std::optional<int>(Command)>;
void Intercept(Interceptor interceptor);

struct Space {
  uint64_t blocks;
  uint64_t inodes;
};
// What space checks find free, in place of what the host's disk has.
void SetFreeSpace(std::optional<Space> space);

}  // namespace platform::flash
