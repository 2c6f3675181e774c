// Each layer of an event that sounds takes one of the channels that the library was started with,
// as a stream does, and gives it back once it ends or is stopped. A start that cannot have one for
// each of its layers does not start at all.

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/formats/event_project.h"
#include "platform/os.h"
#include "tests/support/console_test.h"
#include "tests/support/media.h"
#include "tests/support/sound_library.h"
#include "tests/support/vorbis_setups.h"

namespace {

using test::SoundLibraryFiles;

constexpr char kGroup[] = "G";
constexpr size_t kDecoderHolds = 1 << 20;  // Less than a heavy sample's decoder holds.

// `seconds` of tone at a rate that makes its packets few; once it starts its decoder holds more
// than kDecoderHolds if heavy.
test::LooseSample Tone(float seconds, bool heavy = false) {
  test::LooseSample sample = test::LooseSampleOf(test::Tone(test::hertz::kSting, seconds, 16000));
  if (heavy) {
    const test::CraftedSetup setup = {.codebooks = test::SpreadCodebooks(10)};
    sample.codecSetup = test::WithSetupHeader(sample.codecSetup, test::SetupHeader(setup));
  }
  return sample;
}

formats::EventLayer Layer(uint32_t sample, bool loops = false, float from = 0, float to = 1) {
  return {.samples = {sample}, .loops = loops, .from = from, .to = to};
}

class EventChannelsTest : public test::ConsoleTest {
 protected:
  // The library on `channels` channels, with the group kGroup of `events` over `bank`, loaded.
  FMOD::EventSystem* Start(const std::vector<formats::EventDefinition>& events,
                           const std::vector<test::LooseSample>& bank, int channels) {
    const std::string folder = std::string(test::kSoundFolder) + "/";
    SoundLibraryFiles()[folder + "G.fsb"] = test::LooseBank(bank);
    SoundLibraryFiles()[folder + "project"] =
        formats::WriteEventProject({{.path = kGroup, .bank = "G.fsb", .events = events}});
    m_system = test::StartSoundLibrary(channels);
    EXPECT_EQ(m_system->load("project"), FMOD_OK);
    EXPECT_EQ(test::GroupOf(m_system, kGroup)->loadEventData(), FMOD_OK);
    return m_system;
  }

  FMOD_RESULT Play(const char* event, FMOD::Event** started = nullptr) {
    return test::StartEvent(m_system, kGroup, event, started);
  }

  // Sets the event's parameter before it starts.
  FMOD_RESULT PlayAt(const char* event, float value, FMOD::Event** started = nullptr) {
    FMOD::Event* playback = nullptr;
    if (const FMOD_RESULT result = test::GroupOf(m_system, kGroup)->getEvent(event, &playback)) {
      return result;
    }
    FMOD::EventParameter* parameter = nullptr;
    EXPECT_EQ(playback->getParameter("p", &parameter), FMOD_OK);
    parameter->setValue(value);
    if (started) *started = playback;
    return playback->start();
  }

  static void Wait(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) VIWaitForRetrace();
  }

  FMOD::EventSystem* m_system = nullptr;
};

TEST_F(EventChannelsTest,
       AStartThatCannotHaveAChannelForEachOfItsLayersOpensNothingAndHoldsNothing) {
  constexpr int kChannels = 40;
  // Every layer plays a heavy sample of its own; the last sounds only near the bottom of the range.
  formats::EventDefinition wide = {.name = "Wide", .parameter = "p", .maxPlaybacks = 2};
  std::vector<test::LooseSample> bank;
  for (uint32_t layer = 0; layer <= kChannels; ++layer) {
    wide.layers.push_back(Layer(layer, /*loops=*/true, 0, layer == kChannels ? 0.1f : 1));
    bank.push_back(Tone(1, /*heavy=*/true));
  }
  const formats::EventDefinition one = {.name = "One", .layers = {Layer(0, true)}};
  Start({wide, one}, bank, kChannels);

  // As many layers as there are channels, and one more.
  size_t before = test::HostBytesInUse();
  EXPECT_EQ(PlayAt("Wide", 0), FMOD_ERR_CHANNEL_ALLOC);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "no decoder opened";
  // A channel in use, and as many layers as there are channels.
  ASSERT_EQ(Play("One"), FMOD_OK);
  before = test::HostBytesInUse();
  EXPECT_EQ(PlayAt("Wide", 0.5f), FMOD_ERR_CHANNEL_ALLOC);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "no decoder opened";
  Wait(0.1f);
  EXPECT_LT(test::HostBytesInUse(), before + kDecoderHolds) << "nothing has started since";

  // Once they are free, every layer that sounds has a channel and opens its decoder.
  FMOD::EventCategory* master = nullptr;
  m_system->getCategory("master", &master);
  master->stopAllEvents();
  before = test::HostBytesInUse();
  FMOD::Event* started = nullptr;
  EXPECT_EQ(PlayAt("Wide", 0.5f, &started), FMOD_OK);
  EXPECT_GT(test::HostBytesInUse(), before + kChannels * kDecoderHolds);
  EXPECT_EQ(Play("One"), FMOD_ERR_CHANNEL_ALLOC) << "all 40 are taken";
  started->stop(true);
  EXPECT_EQ(Play("One"), FMOD_OK);
}

TEST_F(EventChannelsTest, ChannelsComeBackAsLayersEndAndAsTheyStop) {
  const std::vector<formats::EventDefinition> events = {
      {.name = "ShortAndLong", .layers = {Layer(0), Layer(1)}},
      {.name = "Looping", .maxPlaybacks = 2, .layers = {Layer(1, /*loops=*/true)}},
      {.name = "FadingOut", .fadeOutSeconds = 0.5f, .layers = {Layer(1, true)}},
      // Chooses no layer below 0.5: it takes no channel, and starts however many are in use.
      {.name = "Chosen", .parameter = "p", .layers = {Layer(1, true, 0.5f, 1)}},
  };
  Start(events, {Tone(0.1f), Tone(1)}, /*channels=*/3);

  ASSERT_EQ(Play("ShortAndLong"), FMOD_OK);
  FMOD::Event* looping = nullptr;
  ASSERT_EQ(Play("Looping", &looping), FMOD_OK);
  EXPECT_EQ(Play("Looping"), FMOD_ERR_CHANNEL_ALLOC) << "two layers and a loop take all three";
  EXPECT_EQ(PlayAt("Chosen", 0), FMOD_OK) << "plays nothing";
  EXPECT_EQ(PlayAt("Chosen", 1), FMOD_ERR_CHANNEL_ALLOC);

  Wait(0.3f);
  FMOD::Event* second = nullptr;
  EXPECT_EQ(Play("Looping", &second), FMOD_OK) << "the short layer has ended";
  EXPECT_EQ(Play("FadingOut"), FMOD_ERR_CHANNEL_ALLOC);
  Wait(1);
  FMOD::Event* fading = nullptr;
  EXPECT_EQ(Play("FadingOut", &fading), FMOD_OK) << "the long one has ended as well";

  // Stopped at once, a channel is free at once; fading out, once the fade is over.
  second->stop(true);
  fading->stop(false);
  EXPECT_EQ(PlayAt("Chosen", 1), FMOD_OK);
  EXPECT_EQ(Play("ShortAndLong"), FMOD_ERR_CHANNEL_ALLOC) << "fading out";
  Wait(0.7f);
  EXPECT_EQ(Play("ShortAndLong"), FMOD_ERR_CHANNEL_ALLOC) << "one channel is free";
  looping->stop(true);
  EXPECT_EQ(Play("ShortAndLong"), FMOD_OK);

  FMOD::EventCategory* master = nullptr;
  m_system->getCategory("master", &master);
  master->stopAllEvents();
  EXPECT_EQ(Play("ShortAndLong"), FMOD_OK) << "all three are free";
  EXPECT_EQ(Play("Looping"), FMOD_OK);
}

// A stream, as the voice-overs and the music play, takes its channel from the same ones. A paused
// event keeps its own, since it sounds on once it is resumed.
TEST_F(EventChannelsTest, AStreamTakesAChannelUntilItEndsOrStopsAndAPausedEventKeepsItsOwn) {
  Start({{.name = "Short", .layers = {Layer(0)}}}, {Tone(0.1f)}, /*channels=*/1);
  FMOD::System* sounds = nullptr;
  m_system->getSystemObject(&sounds);
  const test::LooseSample tone = Tone(0.1f);
  const formats::Bytes image = test::LooseBank({&tone, 1});
  FMOD::Sound* stream = test::CreateStream(m_system, image);
  ASSERT_NE(stream, nullptr);
  FMOD::Channel* channel = nullptr;

  ASSERT_EQ(sounds->playSound(stream, false, &channel), FMOD_OK);
  EXPECT_EQ(Play("Short"), FMOD_ERR_CHANNEL_ALLOC);
  Wait(0.3f);
  EXPECT_EQ(Play("Short"), FMOD_OK) << "the stream has ended";

  FMOD::EventCategory* master = nullptr;
  m_system->getCategory("master", &master);
  master->setPaused(true);
  Wait(0.3f);
  EXPECT_EQ(sounds->playSound(stream, false, &channel), FMOD_ERR_CHANNEL_ALLOC) << "paused";
  master->setPaused(false);
  Wait(0.3f);
  ASSERT_EQ(sounds->playSound(stream, false, &channel), FMOD_OK) << "the event has ended";
  channel->stop();
  EXPECT_EQ(Play("Short"), FMOD_OK) << "the stream was stopped";
}

}  // namespace
