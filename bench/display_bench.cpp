// What a picture costs on this machine's OpenGL: a new video frame under some sprites, drawn at
// the size of the first window and read back.

#include <benchmark/benchmark.h>

#include "engine/app/start_up.h"
#include "engine/gfx/drawing.h"
#include "platform/console.h"
#include "platform/display/picture.h"
#include "platform/display/video_texture.h"
#include "tests/support/screen.h"

namespace {

void DrawVideoAndSprites(benchmark::State& state) {
  static const TextureHandle sprite = [] {
    platform::SwitchOn({});
    InitMemory();
    InitGraphics();
    const std::string file = test::SolidTextureFile(32, 32, 0xFF8000A0);
    return qorGlLoadTexture(file.data(), file.size());
  }();
  const std::vector<uint8_t> plane(640 * 480, 100);
  platform::VideoTexture video;

  for (auto _ : state) {
    video.Replace({640, 480, {plane.data(), plane.data(), plane.data()}, {640, 320, 320}, {}});
    test::DrawFrame([&] {
      video.Draw(0, 0, 1, 1);
      for (int i = 0; i < state.range(); ++i) DrawTextureC(sprite, i % 23 / 23.0f, i % 17 / 17.0f);
    });
    benchmark::DoNotOptimize(platform::TakePicture(1280, 960));
  }
}
BENCHMARK(DrawVideoAndSprites)
    ->Arg(0)
    ->Arg(300)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
