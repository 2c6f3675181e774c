// The mixer in its desktop form, where a soundtrack takes its time from a device or does without.

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "platform/audio.h"
#include "platform/audio/soundtrack.h"
#include "platform/console.h"

namespace {

using namespace std::chrono_literals;
using platform::audio::kRate;

// Gives what was said on stderr.
std::string StartWithDriver(const char* driver) {
  // SDL reads this variable when it starts its audio, so it has to be set before the first AIInit.
  setenv("SDL_AUDIODRIVER", driver, 1);
  platform::SwitchOn({.form = platform::Form::kDesktop, .discDir = {}, .saveDir = {}});
  ::testing::internal::CaptureStderr();
  AIInit(nullptr);
  // The second start falls within the same capture, so a complaint made at each start would show
  // up as two lines.
  AIInit(nullptr);
  return ::testing::internal::GetCapturedStderr();
}

void ExpectASoundtrackToPlayOut() {
  // A fifth of a second of sound, or 200 ms.
  constexpr int kFrames = kRate / 5;
  platform::audio::Soundtrack soundtrack;
  const platform::Duration start = platform::Now();
  soundtrack.Append(std::vector<float>(kFrames * platform::audio::kChannels));
  // The 20 seconds only turn a clock that never moves into a failure instead of a hang.
  while (soundtrack.Heard() < kFrames && platform::Now() < start + 20s) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(soundtrack.Heard(), kFrames);
  // Somewhat less than the 200 ms appended, which leaves room for a device that takes sound in
  // blocks, yet fails if everything is swallowed at once.
  EXPECT_GT(platform::Now() - start, 150ms);
}

TEST(AudioDevice, PacesASoundtrack) {
  EXPECT_EQ(StartWithDriver("dummy"), "");
  ExpectASoundtrackToPlayOut();
}

TEST(AudioDevice, WhenMissingIsMentionedOnceAndTimeStillPasses) {
  const std::string said = StartWithDriver("none such");
  EXPECT_THAT(said, ::testing::HasSubstr("no sound device"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1);
  ExpectASoundtrackToPlayOut();
}

}  // namespace
