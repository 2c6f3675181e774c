// Whether the pause button is ignored just now. The pause stack derives from this; the flag lives
// here so that the dance, which knows nothing of screens, can set it too.
#pragma once

namespace Frontend {

struct PauseLock {
  static void Lock() { ms_locked = true; }
  static void Unlock() { ms_locked = false; }

  static inline bool ms_locked = false;
};

}  // namespace Frontend
