/*
 * Plays a sound event as a group of voices, one for each layer that its parameter selects at the
 * start. start picks the layers, opens their decoders, takes a channel for each and joins the mix;
 * from then on Render advances the glide and the fade one block at a time. The setters take the
 * mixer's lock because Render reads what they write. Channels come back singly as voices end, or
 * together through LetGoOfLayers.
 */
#include "platform/audio/event_playback.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

float GainAt(const std::vector<formats::CurvePoint>& curve, float value) {
  if (curve.empty()) return 1;
  // The points must be in order of parameter. With gains of 0 at 0.2 and 1 at 0.6, a value of 0.3
  // gives 0.25. Taking the first point strictly above the value keeps the divisor from being zero
  // when two points share a parameter.
  const auto above = std::ranges::upper_bound(curve, value, {}, &formats::CurvePoint::parameter);
  if (above == curve.begin()) return above->gain;
  const auto below = above - 1;
  if (above == curve.end()) return below->gain;
  return std::lerp(below->gain, above->gain,
                   (value - below->parameter) / (above->parameter - below->parameter));
}

// One block's step towards `target`, at a pace that goes from 0 to 1 in `seconds`.
float Approach(float value, float target, float seconds, const Block& block) {
  if (!(seconds > 0)) return target;
  const float step = block.Seconds() / seconds;
  // Lands exactly on the target, which Render needs for its test that the fade is 0.
  return std::clamp(target, value - step, value + step);
}

}  // namespace

void EventPlayback::Prepare() {
  stop(true);
  m_volume = 1;
  m_value = m_event.definition.initialValue;
}

uint32_t EventPlayback::SampleOf(uint32_t place) const {
  const std::vector<uint32_t>& samples = m_event.definition.layers[place].samples;
  // Successive starts walk through the samples: with 3 of them, a count of 4 gives index 1. The
  // event's playbacks share the count.
  return samples[m_event.starts % samples.size()];
}

FMOD_RESULT EventPlayback::start() {
  std::vector<uint32_t> chosen;
  {
    const auto lock = LockMixer();
    stop(true);
    // Each layer that sounds takes a channel, so a start takes one for each of its layers, or
    // does not start.
    if (!m_event.system.HasFreeChannels(m_event.choice.CountAt(m_value))) {
      return FMOD_ERR_CHANNEL_ALLOC;
    }
    chosen = m_event.choice.FindAt(m_value);
    for (const uint32_t place : chosen) {
      if (SampleOf(place) >= m_event.bank.size()) return FMOD_ERR_FORMAT;
    }
  }
  // Once they have channels, and without the mixer's lock, since the mixer cannot wait for a
  // decoder to open.
  for (const uint32_t place : chosen) m_event.bank[SampleOf(place)]->OpenDecoder();
  const auto lock = LockMixer();
  if (!m_event.system.TakeChannels(chosen.size())) return FMOD_ERR_CHANNEL_ALLOC;
  m_layers.reserve(chosen.size());
  for (const uint32_t place : chosen) {
    const formats::EventLayer& layer = m_event.definition.layers[place];
    const Loop loop{.count = layer.loops ? FMOD::kLoopForever : 0};
    m_layers.push_back({&layer, Voice(m_event.bank[SampleOf(place)], loop)});
  }
  // Raised only now, as SampleOf goes by this count for the check, the decoder and the voice
  // alike.
  m_startNumber = ++m_event.starts;
  m_glidingValue = m_value;
  m_fade = 0;
  m_stopping = false;
  // One that plays nothing has ended already.
  if (!m_layers.empty()) {
    AddSource(this);
    m_event.category.sounding.push_back(this);
  }
  return FMOD_OK;
}

FMOD_RESULT EventPlayback::stop(bool immediately) {
  // start calls this with the lock already held, so the lock has to allow nesting.
  const auto lock = LockMixer();
  m_stopping = true;
  if (immediately) {
    RemoveSource(this);
    LetGoOfLayers();
  }
  return FMOD_OK;
}

void EventPlayback::LetGoOfLayers() {
  m_event.system.GiveBackChannels(m_layers.size());
  std::vector<Layer>().swap(m_layers);
  std::erase(m_event.category.sounding, this);
}

uint64_t EventPlayback::HeldBytesForVoices(int channels) {
  return channels * formats::OwnBlockBytes(channels * sizeof(Layer));
}

FMOD_RESULT EventPlayback::setVolume(float volume) {
  const auto lock = LockMixer();
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  return FMOD_OK;
}

FMOD_RESULT EventPlayback::getVolume(float* volume) {
  *volume = m_volume;
  return FMOD_OK;
}

FMOD_RESULT EventPlayback::getParameter(const char* name, FMOD::EventParameter** parameter) {
  *parameter = m_event.definition.parameter == name ? this : nullptr;
  return *parameter ? FMOD_OK : FMOD_ERR_EVENT_NOTFOUND;
}

FMOD_RESULT EventPlayback::getValue(float* value) {
  *value = m_value;
  return FMOD_OK;
}

FMOD_RESULT EventPlayback::setValue(float value) {
  const auto lock = LockMixer();
  // A running playback keeps the layers it started with; a new value only changes their blend.
  m_value = std::clamp(value, 0.0f, 1.0f);
  return FMOD_OK;
}

bool EventPlayback::Render(const Block& block) {
  if (m_event.category.paused) return true;
  const formats::EventDefinition& event = m_event.definition;
  m_glidingValue = Approach(m_glidingValue, m_value, event.glideSeconds, block);
  m_fade = m_stopping ? Approach(m_fade, 0, event.fadeOutSeconds, block)
                      : Approach(m_fade, 1, event.fadeInSeconds, block);

  const float gain = m_volume * m_event.category.volume * m_fade;
  std::erase_if(m_layers, [&](Layer& layer) {
    const float blend = GainAt(layer.definition->curve, m_glidingValue);
    if (layer.voice.Render(block, gain * layer.definition->volume * blend)) return false;
    // Returned here because the layer leaves m_layers, and LetGoOfLayers counts only those that
    // remain.
    m_event.system.GiveBackChannels(1);
    return true;
  });
  if (!m_layers.empty() && !(m_stopping && m_fade == 0)) return true;
  // The mixer takes it out of the mix.
  LetGoOfLayers();
  return false;
}

}  // namespace platform::audio
