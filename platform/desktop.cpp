#include "platform/desktop.h"

#include <malloc.h>

#include <atomic>
#include <csignal>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/display/screen.h"
#include "platform/display/window.h"
#include "platform/input/events.h"
#include "platform/os.h"

namespace platform {
namespace {

void TreatSignalsAsPowerButton() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action = {};
  action.sa_handler = [](int) { PressPower(); };
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Left to itself, the C library learns to keep even the largest freed pictures for reuse.
void ReturnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
}

// SDL's video and gamepads, for the length of a scope.
class Devices {
 public:
  Devices() : m_started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (m_started) input::OpenGamepads();
  }
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;
  ~Devices() {
    if (!m_started) return;
    input::CloseGamepads();
    // The console opened the sound device. Its thread must not mix on while the process ends.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Started() const { return m_started; }

 private:
  bool m_started;
};

// The main thread's work. It sleeps until there is an event or a new picture.
class EventLoop {
 public:
  explicit EventLoop(Window& window) : m_window(window) {}

  void Run() {
    for (SDL_Event event; !m_finished;) {
      if (SDL_WaitEvent(&event)) Handle(event);
      while (SDL_PollEvent(&event)) Handle(event);
      if (m_stale.exchange(false)) m_window.Redraw();
    }
  }

  // These two are for the console's thread.
  void NotePicture() {
    if (!m_stale.exchange(true)) Wake();
  }
  void Finish() {
    m_finished = true;
    Wake();
  }

 private:
  static void Wake() {
    SDL_Event event = {.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        PressPower();
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
          m_window.ToggleFullscreen();
        }
        break;
      case SDL_RENDER_DEVICE_RESET:
        m_window.ForgetTextures();
        [[fallthrough]];
      case SDL_WINDOWEVENT:
        m_stale = true;
        break;
    }
    input::HandleEvent(event, m_window.PictureRect());
  }

  Window& m_window;
  std::atomic<bool> m_stale = false;
  std::atomic<bool> m_finished = false;
};

Exit ExplainFailure(const char* reason) {
  OSReport("Glimmerball cannot open its window: %s\n", reason);
  return Exit::kPanic;
}

// With no display SDL falls back to a window that nobody can see. That is fine only if asked for.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Exit RunOnDesktop(const Options& options, const std::function<void()>& program) {
  TreatSignalsAsPowerButton();
  ReturnLargeBlocksWhenFreed();
  const Devices devices;
  if (!devices.Started()) return ExplainFailure(SDL_GetError());
  if (FellBackToNoDisplay()) return ExplainFailure("there is no display");
  Window window(options.fullscreen);
  if (!window.IsOpen()) return ExplainFailure(SDL_GetError());

  Options desktopOptions = options;
  desktopOptions.form = Form::kDesktop;
  SwitchOn(desktopOptions);

  EventLoop loop(window);
  OnNewPicture([&loop] { loop.NotePicture(); });
  Exit exit = Exit::kReturned;
  std::thread console([&] {
    exit = Run(program);
    loop.Finish();
  });
  loop.Run();
  console.join();
  OnNewPicture(nullptr);
  return exit;
}

}  // namespace platform
