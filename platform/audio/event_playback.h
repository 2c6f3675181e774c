// One playback of a sound event: its layers, its parameter and its fades.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/layer_choice.h"
#include "platform/audio/sound_system.h"
#include "platform/audio/voice.h"
#include "platform/formats/event_project.h"

namespace platform::audio {

class EventPlayback;

struct Category {
  float volume = 1;
  bool paused = false;
  // The playbacks in the mix, which are never more than the channels, since each plays on one at
  // least; it has room for that many from the start.
  std::vector<EventPlayback*> sounding;
};

// What all the playbacks of one event share.
struct EventData {
  EventData(const formats::EventDefinition& event, const std::vector<SharedSample>& samples,
            Category& master, SoundSystem& sounds)
      : definition(event), bank(samples), category(master), system(sounds), choice(event.layers) {}

  const formats::EventDefinition& definition;
  const std::vector<SharedSample>& bank;
  Category& category;
  SoundSystem& system;
  LayerChoice choice;
  uint64_t starts = 0;
};

class EventPlayback final : public FMOD::Event, FMOD::EventParameter, Source {
 public:
  explicit EventPlayback(EventData& event) : m_event(event) { Prepare(); }

  // Back to the project's settings, for a new caller.
  void Prepare();
  // Playbacks that have ended rank first, then the one that has sounded longest.
  uint64_t RankForReuse() const { return IsInMix(this) ? m_startNumber : 0; }

  FMOD_RESULT start() override;
  FMOD_RESULT stop(bool immediately) override;
  FMOD_RESULT setVolume(float volume) override;
  FMOD_RESULT getVolume(float* volume) override;
  FMOD_RESULT getParameter(const char* name, FMOD::EventParameter** parameter) override;

  // What the playbacks that sound may hold for their layers on `channels` channels: each keeps room
  // for the layers that it started with until it ends, and as many sound at once as the channels at
  // most, each with as many layers at most.
  static uint64_t HeldBytesForVoices(int channels);

 private:
  struct Layer {
    const formats::EventLayer* definition;
    Voice voice;
  };

  // The sample of the bank that the layer in `place` plays at this start, once it is chosen.
  uint32_t SampleOf(uint32_t place) const;
  FMOD_RESULT getValue(float* value) override;
  FMOD_RESULT setValue(float value) override;
  bool Render(const Block& block) override;
  // Gives back the channels of its layers, and the room that they took.
  void LetGoOfLayers();

  EventData& m_event;
  std::vector<Layer> m_layers;
  uint64_t m_startNumber = 0;
  float m_volume = 1;
  float m_value = 0;
  float m_glidingValue = 0;
  float m_fade = 0;
  bool m_stopping = false;
};

}  // namespace platform::audio
