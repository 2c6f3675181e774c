// The cost of one frame of a busy two-player dance: its update and the recording of its display
// list. The budget is 0.3 ms, and no memory.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/memory/heaps.h"
#include "tests/support/auto_player.h"
#include "tests/support/dance_rig.h"

namespace {

// The platform layer works inside the frame, with the host's memory.
thread_local int64_t t_hostAllocations = 0;

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name for its malloc.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) noexcept {
  ++t_hostAllocations;
  return __libc_malloc(size);
}

namespace {

using namespace test::notes;

constexpr int kFrames = 3000;
constexpr int kBars = 32;
// By then both players are at the top multiplier, which has the largest effects.
constexpr float kWarmUpSeconds = 12.0f;

// In every bar both feet at once, flair steps and a hold: more than any song asks.
test::MidiTrack BusyChart() {
  test::MidiTrack chart;
  chart.Tempo(0);
  for (int bar = 1; bar <= kBars; ++bar) {
    const int start = 2000 * bar;
    for (int i = 0; i < 8; ++i) {
      chart.Note(start + 250 * i, kRightFootLeft + i % 3, kTap, i % 4 == 0 ? kFlair : 100);
    }
    chart.Note(start, kLeftFootDown).Note(start + 500, kLeftFootUp, 1000, kFlair);
  }
  return chart;
}

double FreeHeapBytes() {
  double bytes = 0;
  for (int i = 0; i < qorMem::g_nHeaps; ++i) {
    bytes += MEMGetFrmHeapFreeSize(qorMem::g_heaps[i].handle);
  }
  return bytes;
}

void MeasureFrames(benchmark::State& state, const test::MidiTrack& chart) {
  test::DanceRig rig({.charts = {chart, chart}, .videoSeconds = 2.0f * kBars + 4.0f});
  const test::AutoPlayer one(0, rig.remote(0));
  const test::AutoPlayer two(1, rig.remote(1));
  rig.RunUntil(kWarmUpSeconds);

  const double freeBefore = FreeHeapBytes();
  int64_t hostAllocations = 0;
  for (auto _ : state) {
    t_hostAllocations = 0;
    const auto start = std::chrono::steady_clock::now();
    rig.UpdateAndRecord();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    hostAllocations += t_hostAllocations;
    state.SetIterationTime(taken.count());
    rig.Show();
  }
  state.counters["heap_bytes"] = freeBefore - FreeHeapBytes();
  state.counters["host_allocations"] = static_cast<double>(hostAllocations);
  state.counters["steps_hit"] = rig.scores(0).m_nHits + rig.scores(1).m_nHits;
}

void BusyTwoPlayerFrame(benchmark::State& state) { MeasureFrames(state, BusyChart()); }
BENCHMARK(BusyTwoPlayerFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The movie player allocates as it feeds its soundtrack and hands over pictures. This run shows
// how much, so the dance's own share is the difference between the two.
void EmptyTwoPlayerFrame(benchmark::State& state) {
  MeasureFrames(state, test::MidiTrack().Tempo(0));
}
BENCHMARK(EmptyTwoPlayerFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
