/*
 * Keeps the newest frame and the blanking flag under one lock for readers on other threads.
 * ShowFrame swaps in a frame, and VIFlush applies the flag that VISetBlack left. Both call the
 * listener only after a change and outside the lock, so that it may call NewestFrame itself.
 */
#include "platform/display/screen.h"

#include <mutex>
#include <utility>

#include "platform/console.h"

namespace platform {
namespace {

struct Screen {
  void Changed() const {
    if (listener) listener();
  }

  // Only the console's thread writes, so it alone may read without the lock.
  std::mutex mutex;
  std::shared_ptr<const Frame> frame = std::make_shared<Frame>();
  bool black = true;

  bool blackAtFlush = true;
  std::function<void()> listener;
};

Screen g_screen;

}  // namespace

void ShowFrame(Frame frame) {
  // A picture that stands still is not drawn again.
  if (frame == *g_screen.frame) return;
  std::shared_ptr<const Frame> other = std::make_shared<Frame>(std::move(frame));
  {
    const std::lock_guard lock(g_screen.mutex);
    // Afterwards `other` holds the old frame. Being declared outside this block, it is released
    // only after the lock.
    g_screen.frame.swap(other);
  }
  g_screen.Changed();
}

std::shared_ptr<const Frame> NewestFrame() {
  const std::lock_guard lock(g_screen.mutex);
  return g_screen.black ? std::make_shared<Frame>() : g_screen.frame;
}

void OnNewPicture(std::function<void()> listener) { g_screen.listener = std::move(listener); }

}  // namespace platform

using platform::g_screen;

void VISetBlack(bool black) { g_screen.blackAtFlush = black; }

void VIFlush() {
  platform::NoteDrawingThread();
  if (g_screen.black == g_screen.blackAtFlush) return;
  {
    const std::lock_guard lock(g_screen.mutex);
    g_screen.black = g_screen.blackAtFlush;
  }
  g_screen.Changed();
}
