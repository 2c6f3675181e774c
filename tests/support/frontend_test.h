// The fixture for screens, menus and widgets: the whole game, started on the built disc, with
// player 1's remote plugged in and pointing, and an empty page in the main layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "frontend/frontend.h"
#include "tests/support/controllers.h"
#include "tests/support/paths.h"
#include "tests/support/reports.h"

namespace test {

class FrontendTest : public ::testing::Test {
 protected:
  FrontendTest();

  static Frontend::Frontend& fe() { return *Frontend::g_FE; }
  static Frontend::ScreenSlot& MainSlot();

  // Builds a screen that lasts as long as the test, from the frontend and the arguments.
  template <class Kind, class... Arguments>
  Kind& Make(Arguments&&... arguments) {
    auto screen = std::make_unique<Kind>(fe(), std::forward<Arguments>(arguments)...);
    Kind& made = *screen;
    m_screens.push_back(std::move(screen));
    return made;
  }
  // Builds a screen and shows it at once.
  template <class Kind, class... Arguments>
  Kind& Show(Arguments&&... arguments) {
    Kind& screen = Make<Kind>(std::forward<Arguments>(arguments)...);
    MainSlot().SnapTo(&screen);
    return screen;
  }

  static void RunFrames(int count);
  // Gives the number of frames that it took. Fails the test after a minute of game time.
  static int RunUntil(const std::function<bool()>& done);

  // Each also runs the frames in which the game sees it and reacts.
  void PointAt(float x, float y);
  void PointAt(const qorMath::AABBox& box);
  void Tap(WPADButton button);

  Remote* m_remote = nullptr;

 private:
  TempDir m_saveDir;
  std::vector<std::unique_ptr<Frontend::Screen>> m_screens;
};

}  // namespace test
