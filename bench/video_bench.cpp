// What decoding through the video player costs, beside FFmpeg's own program on the same file.
// Both report processor time. GLIMMERBALL_BENCH_VIDEO names another video than the first dance.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/start_up.h"
#include "media/video/dance_video.h"
#include "platform/audio/test_speaker.h"
#include "platform/console.h"
#include "platform/movie/playback.h"
#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;

fs::path Video() {
  if (const char* path = std::getenv("GLIMMERBALL_BENCH_VIDEO")) return fs::absolute(path);
  std::error_code error;
  const fs::directory_iterator dances(test::BuiltDisc() / "video/dances", error);
  const std::vector<fs::path> videos(begin(dances), end(dances));
  return videos.empty() ? fs::path() : std::ranges::min(videos);
}

double SecondsOf(const rusage& usage) {
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `work` in a process of its own, since a console can be switched on only once.
void TimeInChild(benchmark::State& state, void (*work)(const fs::path& video)) {
  const fs::path video = Video();
  for (auto _ : state) {
    if (!fs::is_regular_file(video)) return state.SkipWithError("the disc has not been built");
    const pid_t child = fork();
    if (child == 0) {
      work(video);
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || status != 0)
      return state.SkipWithError("it failed");
    state.SetIterationTime(SecondsOf(usage));
  }
}

// Every picture and the whole soundtrack, mixed, as on a desktop.
void PlayThrough(const fs::path& video) {
  platform::SwitchOn(
      {.form = platform::Form::kTest, .discDir = video.parent_path(), .saveDir = {}});
  platform::movie::DecodeEveryPicture();
  platform::audio::StartRecording();
  InitMemory();
  DanceVideo::Init();
  DanceVideo::InitMemory();
  const dvHandle handle = DanceVideo::Load(video.filename().c_str(), false);
  DanceVideo::Play(handle, false);
  while (!DanceVideo::IsPaused(handle)) {
    VIWaitForRetrace();
    DanceVideo::Update(handle);
    platform::audio::TakeRecording();
  }
}

void RunFfmpeg(const fs::path& video) {
  execlp("ffmpeg", "ffmpeg", "-nostdin", "-v", "error", "-threads", "1", "-i", video.c_str(), "-f",
         "null", "-", nullptr);
  _exit(EXIT_FAILURE);
}

BENCHMARK_CAPTURE(TimeInChild, VideoPlayer, PlayThrough)
    ->Name("DecodeVideo/player")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeInChild, Ffmpeg, RunFfmpeg)
    ->Name("DecodeVideo/ffmpeg")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
