// What the event project costs, as crafted files can make it: the worst buffer of the mixer with
// every channel on the busiest sounds that the reader lets through, started together through one
// event, cold (in a new process, through the start that opens their decoders) and warm (once they
// have played through); a start on every channel of the slowest sounds to open; and reading,
// finding and starting in projects as large as the sound pool lets in.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/audio/test_speaker.h"
#include "platform/formats/event_project.h"
#include "tests/support/crafted_sounds.h"
#include "tests/support/media.h"
#include "tests/support/sound_library.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChannels = 40;  // The game's.
constexpr double kMilliseconds = 1000;
// A buffer of the device is 512 frames at 48 kHz.
constexpr int kBuffersPerSecond = 94;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double SecondsOf(const std::function<void()>& action) {
  const Clock::time_point start = Clock::now();
  action();
  return SecondsSince(start);
}

// Starts the library with the project of one group "G", whose bank holds `bank`, and loads both.
FMOD::EventSystem* Start(const formats::EventProject& project,
                         const std::vector<test::LooseSample>& bank = {}) {
  const std::string folder = std::string(test::kSoundFolder) + "/";
  test::SoundLibraryFiles()[folder + "G.fsb"] = test::LooseBank(bank);
  test::SoundLibraryFiles()[folder + "project"] = formats::WriteEventProject(project);
  FMOD::EventSystem* system = test::StartSoundLibrary(kChannels);
  if (system->load("project") != FMOD_OK) return nullptr;
  FMOD::EventGroup* group = test::GroupOf(system, "G");
  if (group && !bank.empty() && group->loadEventData() != FMOD_OK) return nullptr;
  return system;
}

// An event "All" of a looping layer for each of `sample`'s copies on every channel.
FMOD::EventSystem* EveryChannelOn(const test::LooseSample& sample) {
  formats::EventDefinition all = {.name = "All", .maxPlaybacks = 1};
  for (uint32_t layer = 0; layer < kChannels; ++layer) {
    all.layers.push_back({.samples = {layer}, .loops = true});
  }
  return Start({{.path = "G", .bank = "G.fsb", .events = {all}}}, std::vector(kChannels, sample));
}

FMOD::Event* EventAll(FMOD::EventSystem* system) {
  FMOD::Event* event = nullptr;
  test::GroupOf(system, "G")->getEvent("All", &event);
  return event;
}

// The worst of `count` buffers, in seconds, and the worst after the first.
double WorstBuffer(int count, double* later = nullptr) {
  double worst = 0;
  double worstLater = 0;
  for (int buffer = 0; buffer < count; ++buffer) {
    const double seconds = SecondsOf(platform::audio::MixDeviceBuffer);
    worst = std::max(worst, seconds);
    if (buffer > 0) worstLater = std::max(worstLater, seconds);
  }
  if (later) *later = worstLater;
  return worst;
}

// Registers a benchmark that times itself, `iterations` times, in milliseconds.
template <typename... Function>
benchmark::internal::Benchmark* TimedByHand(const char* name, int iterations,
                                            Function&&... function) {
  return benchmark::RegisterBenchmark(name, std::forward<Function>(function)...)
      ->UseManualTime()
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond);
}

void Milliseconds(benchmark::State& state, const char* name, double seconds) {
  state.counters[name] = seconds * kMilliseconds;
}

// Once in a new process: the start, then the worst buffer of the first second, which is the first,
// and the worst of the others.
void BusiestOnEveryChannelCold(benchmark::State& state) {
  FMOD::EventSystem* system = EveryChannelOn(test::BusiestPacketsOf(test::kLongBlocks));
  if (!system) return state.SkipWithError("the crafted sounds were refused");
  for (auto _ : state) {
    FMOD::Event* event = EventAll(system);
    FMOD_RESULT started = FMOD_OK;
    const double start = SecondsOf([&] { started = event->start(); });
    if (started != FMOD_OK) return state.SkipWithError("the start was refused");
    double later = 0;
    const double worst = WorstBuffer(kBuffersPerSecond, &later);
    state.SetIterationTime(worst);
    Milliseconds(state, "start_ms", start);
    Milliseconds(state, "worst_buffer_ms", worst);
    // As the packets after the first are decoded, each sound's every eighth buffer.
    Milliseconds(state, "worst_later_buffer_ms", later);
  }
}
const auto* const kBusiestOnEveryChannelCold =
    TimedByHand("EventMix/BusiestOnEveryChannelCold", 1, BusiestOnEveryChannelCold);

// Started again, once every sound has played through: their decoders are open and their values
// decoded.
void BusiestOnEveryChannelWarm(benchmark::State& state) {
  FMOD::EventSystem* system = EveryChannelOn(test::BusiestPacketsOf(test::kLongBlocks));
  if (!system) return state.SkipWithError("the crafted sounds were refused");
  FMOD::Event* event = EventAll(system);
  event->start();
  WorstBuffer(2 * kBuffersPerSecond);
  double worst = 0;
  for (auto _ : state) {
    event->start();
    const double seconds = WorstBuffer(kBuffersPerSecond);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  Milliseconds(state, "worst_buffer_ms", worst);
}
const auto* const kBusiestOnEveryChannelWarm =
    TimedByHand("EventMix/BusiestOnEveryChannelWarm", 10, BusiestOnEveryChannelWarm);

// On the game's thread, with every decoder to open.
void SlowestToOpenOnEveryChannel(benchmark::State& state) {
  FMOD::EventSystem* system = EveryChannelOn(test::SlowestToOpen());
  if (!system) return state.SkipWithError("the crafted sounds were refused");
  for (auto _ : state) {
    FMOD::Event* event = EventAll(system);
    state.SetIterationTime(SecondsOf([&] { event->start(); }));
  }
}
const auto* const kSlowestToOpenOnEveryChannel =
    TimedByHand("EventStart/SlowestToOpenOnEveryChannel", 1, SlowestToOpenOnEveryChannel);

// Projects that fill the sound pool.
constexpr size_t kPool = test::kSoundPool;
// A group of no events takes its path, its bank and its list of events; an event of one layer of
// one sample, its name, its parameter, five numbers, its list of layers and the layer's six.
constexpr size_t kGroupBytes = 3 * sizeof(uint32_t);
constexpr size_t kLayerBytes = 7 * sizeof(uint32_t);
// Names of seven digits, counted from the first of them.
constexpr size_t kFirstName = 1'000'000;
constexpr size_t kNameBytes = 7;
constexpr size_t kEventBytes = kLayerBytes + 8 * sizeof(uint32_t) + kNameBytes;
// What the pool holds besides: the file's signature and the lengths of its lists, and the bank of
// a short tone beside it, with room to spare.
constexpr size_t kFileBytesBesides = 28'000;
// The short tone of the banks whose sounds are not what is timed.
test::LooseSample ShortTone() { return test::LooseSampleOf(test::Tone(1000, 0.1f)); }

formats::EventProject EmptyGroups() {
  formats::EventProject project((kPool - kFileBytesBesides) / kGroupBytes);
  for (size_t group = 0; group < project.size(); ++group) project[group].path = "";
  project.back().path = "G";
  return project;
}

// One event of layers each for a value of its own, of which one sounds at a start.
formats::EventProject ManyLayers() {
  formats::EventDefinition event = {.name = "All", .parameter = "p", .initialValue = 0.5f};
  const size_t layers = (kPool - kFileBytesBesides) / kLayerBytes;
  for (size_t layer = 0; layer < layers; ++layer) {
    const float value = static_cast<float>(layer) / static_cast<float>(layers);
    event.layers.push_back({.samples = {0}, .loops = true, .from = value, .to = value});
  }
  event.layers[layers / 2].from = 0;
  event.layers[layers / 2].to = 1;
  return {{.path = "G", .bank = "G.fsb", .events = {event}}};
}

// As many events of one layer as fit.
formats::EventProject ManyEvents() {
  std::vector<formats::EventDefinition> events((kPool - kFileBytesBesides) / kEventBytes);
  for (size_t event = 0; event < events.size(); ++event) {
    events[event].name = std::to_string(kFirstName + event);
    events[event].layers = {{.samples = {0}, .loops = true}};
  }
  return {{.path = "G", .bank = "G.fsb", .events = std::move(events)}};
}

// Once in a new process, since a project stays.
void Load(benchmark::State& state, formats::EventProject (*make)()) {
  const formats::EventProject project = make();
  const std::string folder = std::string(test::kSoundFolder) + "/";
  test::SoundLibraryFiles()[folder + "project"] = formats::WriteEventProject(project);
  FMOD::EventSystem* system = test::StartSoundLibrary(kChannels);
  for (auto _ : state) {
    FMOD_RESULT loaded = FMOD_OK;
    state.SetIterationTime(SecondsOf([&] { loaded = system->load("project"); }));
    if (loaded != FMOD_OK) state.SkipWithError("the project was refused");
  }
  state.counters["file_MB"] =
      static_cast<double>(test::SoundLibraryFiles()[folder + "project"].size()) / 1e6;
}
const auto* const kLoadEmptyGroups =
    TimedByHand("EventProject/LoadEmptyGroups", 1, Load, EmptyGroups);
const auto* const kLoadManyLayers = TimedByHand("EventProject/LoadManyLayers", 1, Load, ManyLayers);
const auto* const kLoadManyEvents = TimedByHand("EventProject/LoadManyEvents", 1, Load, ManyEvents);

// The benchmark library may call each of these more than once, and a project stays, so each loads
// its own once.
void FindMissingGroup(benchmark::State& state) {
  static FMOD::EventSystem* system = Start(EmptyGroups());
  if (!system) return state.SkipWithError("the project was refused");
  for (auto _ : state) benchmark::DoNotOptimize(test::GroupOf(system, "missing"));
}
BENCHMARK(FindMissingGroup)->Name("EventProject/FindMissingGroupAmongEmptyGroups");

// The project of many events, loaded once in a process, with a bank of a short tone; a null
// system when it was refused.
struct Loaded {
  formats::EventProject project;
  FMOD::EventSystem* system;
};
const Loaded& ManyEventsLoaded() {
  static const Loaded loaded = [] {
    formats::EventProject project = ManyEvents();
    FMOD::EventSystem* system = Start(project, {ShortTone()});
    return Loaded{std::move(project), system};
  }();
  return loaded;
}

void FindLastEvent(benchmark::State& state) {
  const auto& [project, system] = ManyEventsLoaded();
  if (!system) return state.SkipWithError("the project was refused");
  FMOD::EventGroup* group = test::GroupOf(system, "G");
  const std::string& last = project[0].events.back().name;
  FMOD::Event* event = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(group->getEvent(last.c_str(), &event));
}
BENCHMARK(FindLastEvent)->Name("EventProject/FindLastAmongManyEvents");

// A start and a stop of the event of many layers, which plays one.
void StartAmongManyLayers(benchmark::State& state) {
  static FMOD::EventSystem* system = Start(ManyLayers(), {ShortTone()});
  if (!system) return state.SkipWithError("the project was refused");
  FMOD::Event* event = EventAll(system);
  for (auto _ : state) {
    if (event->start() != FMOD_OK) return state.SkipWithError("the start was refused");
    event->stop(true);
  }
}
BENCHMARK(StartAmongManyLayers)->Name("EventProject/StartAndStopOneOfManyLayers");

// Every channel on an event of the many, spread among them, then all of them stopped.
void StopAllAmongManyEvents(benchmark::State& state) {
  const auto& [project, system] = ManyEventsLoaded();
  if (!system) return state.SkipWithError("the project was refused");
  FMOD::EventGroup* group = test::GroupOf(system, "G");
  FMOD::EventCategory* master = nullptr;
  system->getCategory("master", &master);
  for (auto _ : state) {
    state.PauseTiming();
    for (int channel = 0; channel < kChannels; ++channel) {
      FMOD::Event* event = nullptr;
      const size_t spread = project[0].events.size() / kChannels;
      group->getEvent(project[0].events[channel * spread].name.c_str(), &event);
      event->start();
    }
    state.ResumeTiming();
    master->stopAllEvents();
  }
}
BENCHMARK(StopAllAmongManyEvents)->Name("EventProject/StopAllAmongManyEvents");

}  // namespace
