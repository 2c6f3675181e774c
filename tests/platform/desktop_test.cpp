/*
 * Runs a small program on the desktop platform, under a dummy video driver, until a quit event or
 * SIGTERM reaches it as the power callback, and checks the rectangle that Letterbox gives the
 * picture.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/display/window.h"
#include "platform/os.h"

namespace platform {
namespace {

Exit RunUntilPowerButton(void (*cause)()) {
  // The override priority outranks the environment, so no real display is needed.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return RunOnDesktop({}, [cause] {
    static bool pressed = false;
    OSSetPowerCallback([] { pressed = true; });
    cause();
    while (!pressed) VIWaitForRetrace();
    OSShutdownSystem();
  });
}

TEST(Desktop, ClosingTheWindowIsThePowerButton) {
  const auto close = [] {
    SDL_Event quit = {.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  };
  EXPECT_EQ(RunUntilPowerButton(close), Exit::kPowerOff);
}

TEST(Desktop, ATerminationSignalIsThePowerButton) {
  EXPECT_EQ(RunUntilPowerButton([] { std::raise(SIGTERM); }), Exit::kPowerOff);
}

TEST(Desktop, ThePictureKeepsItsShapeInAnyWindow) {
  const auto box = [](int width, int height) {
    const SDL_Rect r = Letterbox(width, height);
    return std::array{r.x, r.y, r.w, r.h};
  };
  // A height of 1080 allows a 4:3 picture 1440 wide, which leaves (1920 - 1440) / 2 = 240 on
  // either side.
  EXPECT_EQ(box(1920, 1080), (std::array{240, 0, 1440, 1080}));
  EXPECT_EQ(box(800, 1000), (std::array{0, 200, 800, 600}));
}

}  // namespace
}  // namespace platform
