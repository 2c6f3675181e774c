// What the event project is charged as it loads: all that it may come to hold, its definitions as
// read and its playbacks and voices at their most, under the same bound as the banks. Nothing more
// is held than that, and a project beyond the bound is left out.

#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/formats/event_project.h"
#include "platform/formats/sound_bank.h"
#include "platform/os.h"
#include "tests/support/console_test.h"
#include "tests/support/media.h"
#include "tests/support/sound_library.h"
#include "tests/support/vorbis_setups.h"

namespace {

using test::SoundLibraryFiles;

constexpr int kChannels = 40;  // The game's.

std::string InFolder(const std::string& name) {
  return std::string(test::kSoundFolder) + "/" + name;
}

// A sample of no frames: it opens no decoder and holds no values, so that what its voices hold is
// all there is to see.
test::LooseSample Silence() {
  test::LooseSample sample = test::LooseSampleOf(test::Tone(test::hertz::kSting, 0.1f, 16000));
  sample.frames = 0;
  return sample;
}

// `count` events of names of `nameLength` characters.
std::vector<formats::EventDefinition> Events(size_t count, size_t nameLength,
                                             const formats::EventDefinition& each) {
  std::vector<formats::EventDefinition> events(count, each);
  for (size_t event = 0; event < count; ++event) {
    events[event].name = std::to_string(event);
    events[event].name.resize(nameLength, '.');
  }
  return events;
}

class EventBudgetTest : public test::ConsoleTest {};

TEST_F(EventBudgetTest, AProjectThatWouldHoldMoreThanTheGameMayIsRefusedNamedAndGivesBackItsPool) {
  // Each is more than half the pool. So many playbacks of each event as the channels allow take
  // the heavy one beyond the bound; one of each does not.
  const auto project = [](uint32_t playbacks) {
    const formats::EventDefinition each = {.maxPlaybacks = playbacks, .layers = {{.samples = {0}}}};
    return formats::WriteEventProject({{.path = "G", .events = Events(100'000, 8, each)}});
  };
  SoundLibraryFiles()[InFolder("heavy")] = project(1000);
  SoundLibraryFiles()[InFolder("light")] = project(1);
  ASSERT_GT(SoundLibraryFiles()[InFolder("light")].size(), size_t{test::kSoundPool / 2});
  ASSERT_LT(SoundLibraryFiles()[InFolder("light")].size(), size_t{test::kSoundPool});
  FMOD::EventSystem* system = test::StartSoundLibrary(kChannels);

  const size_t before = test::HostBytesInUse();
  const uint64_t charged = test::SoundHeld(system);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(system->load("heavy"), FMOD_ERR_MEMORY);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("sound/heavy"), std::string::npos) << errors;
  EXPECT_EQ(test::SoundHeld(system), charged);
  EXPECT_LT(test::HostBytesInUse(), before + (64 << 10)) << "what it was read into is let go";
  EXPECT_EQ(test::GroupOf(system, "G"), nullptr);

  EXPECT_EQ(system->load("light"), FMOD_OK) << "in the pool that the heavy one gave back";
  EXPECT_NE(test::GroupOf(system, "G"), nullptr);
}

// Each fixture is a project whose greater part is of one kind, with a way to play it to the most
// that it may hold.
struct Fixture {
  const char* name;
  formats::EventProject (*project)();
  void (*play)(FMOD::EventSystem*, int channels, const formats::EventProject&,
               const std::function<void()>&);
  int channels = kChannels;
  // Holds much as it was charged, when it is played to its most.
  bool reachesItsMost = true;
  // Of one sample of no frames, or of that and a tone.
  const char* bank = "silence.fsb";
};

// Each event started as often as it can be at once, and fetched once more; then all stopped.
void PlayEveryEventToTheMost(FMOD::EventSystem* system, int channels,
                             const formats::EventProject& project,
                             const std::function<void()>& measure) {
  FMOD::EventCategory* master = nullptr;
  system->getCategory("master", &master);
  for (const formats::EventGroupDefinition& definition : project) {
    FMOD::EventGroup* group = test::GroupOf(system, definition.path.c_str());
    for (const formats::EventDefinition& event : definition.events) {
      // As many as it may have, or until one is refused a channel.
      for (uint32_t start = 0; start <= std::max<uint32_t>(event.maxPlaybacks, channels); ++start) {
        FMOD::Event* playback = nullptr;
        ASSERT_EQ(group->getEvent(event.name.c_str(), &playback), FMOD_OK);
        if (playback->start() != FMOD_OK) break;
      }
      measure();
      master->stopAllEvents();
    }
  }
}

void FetchEveryEvent(FMOD::EventSystem* system, int /*channels*/,
                     const formats::EventProject& project, const std::function<void()>& measure) {
  for (const formats::EventGroupDefinition& definition : project) {
    FMOD::EventGroup* group = test::GroupOf(system, definition.path.c_str());
    for (const formats::EventDefinition& event : definition.events) {
      FMOD::Event* playback = nullptr;
      ASSERT_EQ(group->getEvent(event.name.c_str(), &playback), FMOD_OK);
    }
  }
  measure();
}

// Each event in turn, left to play for a frame before the next starts.
void StartEachEventInTurn(FMOD::EventSystem* system, int /*channels*/,
                          const formats::EventProject& project,
                          const std::function<void()>& measure) {
  for (const formats::EventGroupDefinition& definition : project) {
    FMOD::EventGroup* group = test::GroupOf(system, definition.path.c_str());
    for (const formats::EventDefinition& event : definition.events) {
      FMOD::Event* playback = nullptr;
      ASSERT_EQ(group->getEvent(event.name.c_str(), &playback), FMOD_OK);
      ASSERT_EQ(playback->start(), FMOD_OK) << event.name;
      VIWaitForRetrace();
      measure();
    }
  }
}

// One group of `events`.
formats::EventProject GroupOf(std::vector<formats::EventDefinition> events) {
  return {{.path = "", .bank = "", .events = std::move(events)}};
}

formats::EventProject Groups() { return formats::EventProject(100'000); }

formats::EventProject LongNames() { return GroupOf(Events(20'000, 100, {.maxPlaybacks = 1})); }

// Few of which sound at a time.
formats::EventProject Layers() {
  formats::EventDefinition event = {.parameter = "p", .initialValue = 0.5f};
  constexpr int kLayers = 100;
  for (int layer = 0; layer < kLayers; ++layer) {
    const float from = static_cast<float>(layer) / kLayers;
    event.layers.push_back({.samples = {0, 0, 0},
                            .from = from,
                            .to = from + 0.01f,
                            .curve = {{0, 1}, {0.5f, 0.5f}, {1, 0.25f}}});
  }
  return GroupOf(Events(200, 4, event));
}

// As many of each event as the channels allow.
formats::EventProject Playbacks() {
  const formats::EventLayer silence = {.samples = {0}, .loops = true};
  return GroupOf(Events(200, 4, {.maxPlaybacks = 1000, .layers = {silence}}));
}

// Whose starts play nothing, since none of its layers is for the parameter's first value.
formats::EventProject PlaybacksThatPlayNothing() {
  const formats::EventLayer silence = {.samples = {0}, .loops = true, .from = 0.5f};
  return GroupOf(Events(20, 4, {.parameter = "p", .maxPlaybacks = 1000, .layers = {silence}}));
}

// Of as many layers as are free, of which all but a looping tone end at once: each keeps the room
// that it started with while the tone plays on. On more channels than the game's, so that the room
// comes to more than the rest.
constexpr int kManyChannels = 100;
formats::EventProject VoicesThatEndLeavingOne() {
  std::vector<formats::EventDefinition> events;
  for (int layers = kManyChannels; layers > 0; --layers) {
    formats::EventDefinition event = {.name = std::to_string(layers),
                                      .layers = {{.samples = {1}, .loops = true}}};
    event.layers.resize(layers, {.samples = {0}});
    events.push_back(event);
  }
  return GroupOf(std::move(events));
}

constexpr Fixture kFixtures[] = {
    {"VoicesThatEndLeavingOne", VoicesThatEndLeavingOne, StartEachEventInTurn, kManyChannels,
     /*reachesItsMost=*/true, "tone.fsb"},
    {"GroupsOfNoEvents", Groups, FetchEveryEvent},
    {"EventsOfLongNames", LongNames, FetchEveryEvent},
    {"LayersWithSamplesAndCurves", Layers, PlayEveryEventToTheMost},
    {"Playbacks", Playbacks, PlayEveryEventToTheMost},
    // Each start has ended before the next, so one playback of each does.
    {"PlaybacksThatPlayNothing", PlaybacksThatPlayNothing, PlayEveryEventToTheMost, kChannels,
     /*reachesItsMost=*/false},
};

class EventChargeTest : public test::ConsoleTest, public ::testing::WithParamInterface<Fixture> {};

TEST_P(EventChargeTest, AProjectHoldsNoMoreLoadedAndPlayedToTheMostThanItWasCharged) {
  formats::EventProject project = GetParam().project();
  for (size_t group = 0; group < project.size(); ++group) {
    project[group].path = std::to_string(group);
    project[group].bank = GetParam().bank;
  }
  const test::LooseSample bank[] = {
      Silence(), test::LooseSampleOf(test::Tone(test::hertz::kSting, 0.1f, 16000))};
  SoundLibraryFiles()[InFolder("silence.fsb")] = test::LooseBank(std::span(bank).first(1));
  SoundLibraryFiles()[InFolder("tone.fsb")] = test::LooseBank(bank);
  SoundLibraryFiles()[InFolder("project")] = formats::WriteEventProject(project);
  FMOD::EventSystem* system = test::StartSoundLibrary(GetParam().channels);

  const size_t before = test::HostBytesInUse();
  ASSERT_EQ(system->load("project"), FMOD_OK);
  // Only those whose events play have their banks loaded, and are charged for them.
  if (GetParam().play != FetchEveryEvent) {
    for (const formats::EventGroupDefinition& group : project) {
      ASSERT_EQ(test::GroupOf(system, group.path.c_str())->loadEventData(), FMOD_OK);
    }
  }
  const uint64_t charge = test::SoundHeld(system);

  size_t most = test::HostBytesInUse() - before;
  EXPECT_LE(most, charge) << "loaded";
  const auto measure = [&] { most = std::max(most, test::HostBytesInUse() - before); };
  GetParam().play(system, GetParam().channels, project, measure);
  EXPECT_LE(most, charge) << "played";
  if (GetParam().reachesItsMost) {
    EXPECT_GT(most, charge / 2) << "charged far more than it holds";
  }
}

INSTANTIATE_TEST_SUITE_P(, EventChargeTest, ::testing::ValuesIn(kFixtures),
                         [](const auto& fixture) { return fixture.param.name; });

}  // namespace
