/*
 * Checks on the simulated clock how threads, retraces and posted completions take turns. The
 * fixture starts a sampler thread that adds one to a counter per tick, and the tests move time
 * with Stall and VIWaitForRetrace, then read the counter to see how often the thread ran.
 */
#include "engine/time/thread.h"
#include "engine/time/timer.h"
#include "platform/console.h"
#include "tests/support/console_test.h"

namespace {

using namespace std::chrono_literals;

class SchedulerTest : public test::ConsoleTest {
 protected:
  SchedulerTest() {
    sampler.SetFuncAndParam([](void* count) { ++*static_cast<int*>(count); }, &samples);
    sampler.Wake();
    // This lets the sampler's first tick pass before the count is cleared, so that the tests count
    // from zero.
    VIWaitForRetrace();
    samples = 0;
  }

  QorThread sampler{0x1000};
  int samples = 0;
};

TEST_F(SchedulerTest, ThreadTicksOnceBetweenFramesHoweverLateTheFrame) {
  platform::NoteDrawingThread();
  for (int frame = 1; frame <= 3; ++frame) {
    platform::Stall(100ms);
    OSYieldThread();
    VIWaitForRetrace();
    EXPECT_EQ(samples, frame);
    EXPECT_EQ(platform::Now() % platform::kRetracePeriod, 0ns);
  }
  // Six for each stall of 100 ms, over three frames.
  EXPECT_EQ(platform::MissedRetraces(), 18u);
}

TEST_F(SchedulerTest, SuspensionsAreCounted) {
  sampler.Sleep();
  sampler.Sleep();
  // Two sleeps need two wakes, so after this one the sampler still rests.
  sampler.Wake();
  VIWaitForRetrace();
  EXPECT_EQ(samples, 0);
  sampler.Wake();
  VIWaitForRetrace();
  EXPECT_EQ(samples, 1);
}

TEST_F(SchedulerTest, DrawingThreadGetsItsRetracesWhileMainPollsAndCanEndTheSystem) {
  QorThread drawer(0x1000);
  drawer.SetFuncAndParam(
      [](void*) {
        platform::NoteDrawingThread();
        if (platform::Now() > 1s) OSReturnToMenu();
      },
      nullptr);
  drawer.Wake();
  const platform::Exit exit = platform::Run([] {
    // Main never returns by itself, so only the drawing thread's OSReturnToMenu can end Run.
    for (;;) OSYieldThread();
  });
  EXPECT_EQ(exit, platform::Exit::kSystemMenu);
  EXPECT_EQ(samples, 59);
}

TEST_F(SchedulerTest, CompletionThatWaitsHoldsEveryThreadButNotTheOtherCompletions) {
  int delivered = 0;
  // Starts at -1 so that a completion that never ran can't pass for one that saw no samples.
  int samplesMeanwhile = -1;
  platform::Post([&] {
    platform::Post([&] { ++delivered; });
    for (int poll = 0; poll < 10 && delivered < 2; ++poll) OSYieldThread();
    EXPECT_EQ(delivered, 2);
    for (int frame = 0; frame < 3; ++frame) VIWaitForRetrace();
    samplesMeanwhile = samples;
  });
  platform::Post([&] { ++delivered; });
  VIWaitForRetrace();
  EXPECT_EQ(samplesMeanwhile, 0);
  EXPECT_EQ(samples, 1);
  EXPECT_EQ(delivered, 2);
}

TEST_F(SchedulerTest, FrameTimeIsCappedAndSurvivesTheClocksWrap) {
  // Puts the clock 5,000 microseconds short of 2^32. The next stall of 10 ms carries it as far
  // past, and the frame must still measure 0.01 s.
  platform::Stall(std::chrono::microseconds((1ll << 32) - 5000) - platform::Now());
  TickTimer();
  EXPECT_FLOAT_EQ(GetPrevFrameTime(), 1.0f / 15.0f);
  platform::Stall(10ms);
  TickTimer();
  EXPECT_NEAR(GetPrevFrameTime(), 0.01f, 1e-5f);
}

}  // namespace
