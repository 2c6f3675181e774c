/*
 * Starts the whole game for a test and drives it by calling glmrUpdate and glmrRender for each
 * frame. The constructor waits until loading and transitions are over before it shows an empty
 * page and sets the pointer's state.
 */
#include "tests/support/frontend_test.h"

#include "engine/app/app.h"
#include "engine/app/reset.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/loading/loading_manager.h"
#include "platform/console.h"

namespace test {
namespace {

constexpr int kFramesToReact = 3;
// In frames: a minute at 60 a second.
constexpr int kPatience = 3600;

}  // namespace

FrontendTest::FrontendTest() {
  platform::SwitchOn(
      {.form = platform::Form::kTest, .discDir = BuiltDisc(), .saveDir = m_saveDir.path()});
  m_remote = &PlugRemote(0);
  WiiInit();
  glmrInit(0, nullptr);
  // The first screen of the flow takes the drawing back from the loading thread.
  RunUntil([] { return !LoadingManager::IsRunning() && !fe().GetTransitioning(); });
  Show<Frontend::Screen>();
  Frontend::PointerSetState(Frontend::kPointerPlayer1);
  RunFrames(kFramesToReact);
}

Frontend::ScreenSlot& FrontendTest::MainSlot() {
  return fe().m_screenSystem.Slot(Frontend::ScreenSystem::kMainLayer);
}

void FrontendTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    glmrUpdate();
    glmrRender();
  }
}

int FrontendTest::RunUntil(const std::function<bool()>& done) {
  int frames = 0;
  // The condition is checked before each frame, so one that already holds gives 0. Running out of
  // patience fails the test but still returns, and so does a condition first met after the last
  // frame allowed.
  for (; !done() && frames < kPatience; ++frames) RunFrames(1);
  EXPECT_LT(frames, kPatience) << "what the test waited for never happened";
  return frames;
}

void FrontendTest::PointAt(float x, float y) {
  m_remote->PointAt(x, y);
  RunFrames(kFramesToReact);
}

void FrontendTest::PointAt(const qorMath::AABBox& box) {
  const qorMath::vector3 centre = Frontend::Centre(box);
  PointAt(centre.x, centre.y);
}

void FrontendTest::Tap(WPADButton button) {
  m_remote->Tap(button);
  RunFrames(kFramesToReact);
}

}  // namespace test
