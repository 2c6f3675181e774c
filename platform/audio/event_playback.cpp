#include "platform/audio/event_playback.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

float GainAt(const std::vector<formats::CurvePoint>& curve, float value) {
  if (curve.empty()) return 1;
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
  return std::clamp(target, value - step, value + step);
}

}  // namespace

void EventPlayback::Prepare() {
  stop(true);
  m_volume = 1;
  m_value = m_event.definition.initialValue;
}

std::optional<uint32_t> EventPlayback::SampleOf(const formats::EventLayer& layer) const {
  if (layer.samples.empty() || m_value < layer.from || m_value > layer.to) return std::nullopt;
  return layer.samples[m_event.starts % layer.samples.size()];
}

FMOD_RESULT EventPlayback::start() {
  {
    const auto lock = LockMixer();
    stop(true);
    if (!m_event.system.HasFreeChannel()) return FMOD_ERR_CHANNEL_ALLOC;
  }
  // Once it has a channel, and without the mixer's lock, since the mixer cannot wait for a decoder
  // to open.
  for (const formats::EventLayer& layer : m_event.definition.layers) {
    const std::optional<uint32_t> sample = SampleOf(layer);
    if (sample && *sample < m_event.bank.size()) m_event.bank[*sample]->OpenDecoder();
  }
  const auto lock = LockMixer();
  if (!m_event.system.HasFreeChannel()) return FMOD_ERR_CHANNEL_ALLOC;

  for (const formats::EventLayer& layer : m_event.definition.layers) {
    const std::optional<uint32_t> sample = SampleOf(layer);
    if (!sample) continue;
    if (*sample >= m_event.bank.size()) return FMOD_ERR_FORMAT;
    const Loop loop{.count = layer.loops ? FMOD::kLoopForever : 0};
    m_layers.push_back({&layer, Voice(m_event.bank[*sample], loop)});
  }
  m_startNumber = ++m_event.starts;
  m_glidingValue = m_value;
  m_fade = 0;
  m_stopping = false;
  AddSource(this);
  return FMOD_OK;
}

FMOD_RESULT EventPlayback::stop(bool immediately) {
  const auto lock = LockMixer();
  m_stopping = true;
  if (immediately) {
    RemoveSource(this);
    m_layers.clear();
  }
  return FMOD_OK;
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
    return !layer.voice.Render(block, gain * layer.definition->volume * blend);
  });
  return !m_layers.empty() && !(m_stopping && m_fade == 0);
}

}  // namespace platform::audio
