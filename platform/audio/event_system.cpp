// The event project once it is loaded: its groups, their banks, and the category over them all.

#include <algorithm>
#include <list>
#include <string_view>

#include "platform/audio/event_playback.h"
#include "platform/os.h"

namespace platform::audio {
namespace {

constexpr unsigned kVersion = 1;

FMOD_RESULT ReportDamage(const std::string& path) {
  OSReport("The sound file %s is damaged and is left out.\n", path.c_str());
  return FMOD_ERR_FORMAT;
}

// An event with the playbacks that it has needed so far.
struct EventEntry {
  explicit EventEntry(const EventData& event) : data(event) {}

  EventPlayback& TakePlayback() {
    const auto lock = LockMixer();
    const auto spare = std::ranges::min_element(playbacks, {}, &EventPlayback::RankForReuse);
    const bool mayGrow = playbacks.size() < data.definition.maxPlaybacks;
    if (playbacks.empty() || (mayGrow && spare->RankForReuse() != 0)) {
      return playbacks.emplace_back(data);
    }
    spare->Prepare();
    return *spare;
  }

  EventData data;
  std::list<EventPlayback> playbacks;
};

class Group final : public FMOD::EventGroup {
 public:
  Group(formats::EventGroupDefinition definition, const std::string& folder, SoundSystem& system,
        const Category& category)
      : m_definition(std::move(definition)),
        m_bankPath(folder + m_definition.bank),
        m_system(system) {
    for (const formats::EventDefinition& event : m_definition.events) {
      m_events.emplace_back(EventData{event, m_bank, category, system});
    }
  }

  FMOD_RESULT loadEventData() override {
    if (m_loaded) return FMOD_OK;
    formats::Bytes bytes;
    const FMOD_RESULT result = m_system.ReadResident(m_bankPath, bytes);
    if (result != FMOD_OK) return result;
    auto samples = formats::ReadSoundBank(bytes);
    if (!samples) {
      m_system.GiveBackResident(bytes);
      return ReportDamage(m_bankPath);
    }
    if (!m_system.HoldSound(formats::HeldBytes(*samples))) {
      m_system.GiveBackResident(bytes);
      OSReport(
          "The sound file %s is left out: with it, the sound held would take more than it may.\n",
          m_bankPath.c_str());
      return FMOD_ERR_MEMORY;
    }
    m_bank.reserve(samples->size());
    for (formats::PackedSample& sample : *samples) {
      m_bank.push_back(std::make_shared<formats::Sample>(std::move(sample)));
    }
    m_loaded = true;
    return FMOD_OK;
  }

  FMOD_RESULT getNumEvents(int* count) override {
    *count = static_cast<int>(m_events.size());
    return FMOD_OK;
  }

  FMOD_RESULT getEvent(const char* name, FMOD::Event** event) override {
    const auto entry = std::ranges::find_if(
        m_events, [&](const EventEntry& other) { return other.data.definition.name == name; });
    *event = entry == m_events.end() ? nullptr : &entry->TakePlayback();
    return *event ? FMOD_OK : FMOD_ERR_EVENT_NOTFOUND;
  }

  const std::string& Path() const { return m_definition.path; }

  void StopAll() {
    for (EventEntry& entry : m_events) {
      for (EventPlayback& playback : entry.playbacks) playback.stop(true);
    }
  }

 private:
  formats::EventGroupDefinition m_definition;
  std::string m_bankPath;
  SoundSystem& m_system;
  std::vector<SharedSample> m_bank;
  bool m_loaded = false;  // A bank may hold no samples.
  std::list<EventEntry> m_events;
};

class Project final : public FMOD::EventSystem, FMOD::EventCategory {
 public:
  FMOD_RESULT getVersion(unsigned* version) override {
    *version = kVersion;
    return FMOD_OK;
  }

  FMOD_RESULT init(int channels) override {
    AIInit(nullptr);
    m_system.SetChannelCount(channels);
    return FMOD_OK;
  }

  // Fades and parameters move inside the mixer, so a frame leaves nothing to be done.
  FMOD_RESULT update() override { return FMOD_OK; }

  FMOD_RESULT getSystemObject(FMOD::System** system) override {
    *system = &m_system;
    return FMOD_OK;
  }

  FMOD_RESULT setMediaPath(const char* path) override {
    m_folder = std::string(path) + '/';
    return FMOD_OK;
  }

  FMOD_RESULT load(const char* name) override {
    formats::Bytes bytes;
    const FMOD_RESULT result = m_system.ReadResident(m_folder + name, bytes);
    if (result != FMOD_OK) return result;
    auto project = formats::ReadEventProject(bytes);
    if (!project) {
      m_system.GiveBackResident(bytes);
      return ReportDamage(m_folder + name);
    }
    for (formats::EventGroupDefinition& group : *project) {
      m_groups.emplace_back(std::move(group), m_folder, m_system, m_master);
    }
    return FMOD_OK;
  }

  FMOD_RESULT getGroup(const char* path, bool cacheEvents, FMOD::EventGroup** group) override {
    const auto found = std::ranges::find(m_groups, std::string_view(path), &Group::Path);
    *group = found == m_groups.end() ? nullptr : &*found;
    if (!*group) return FMOD_ERR_EVENT_NOTFOUND;
    return cacheEvents ? found->loadEventData() : FMOD_OK;
  }

  FMOD_RESULT getCategory(const char* name, FMOD::EventCategory** category) override {
    *category = std::string_view(name) == "master" ? this : nullptr;
    return *category ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
  }

 private:
  FMOD_RESULT setVolume(float volume) override {
    const auto lock = LockMixer();
    m_master.volume = std::clamp(volume, 0.0f, 1.0f);
    return FMOD_OK;
  }

  FMOD_RESULT setPaused(bool paused) override {
    const auto lock = LockMixer();
    m_master.paused = paused;
    return FMOD_OK;
  }

  FMOD_RESULT stopAllEvents() override {
    for (Group& group : m_groups) group.StopAll();
    return FMOD_OK;
  }

  SoundSystem m_system;
  Category m_master;
  std::string m_folder;
  std::list<Group> m_groups;
};

}  // namespace
}  // namespace platform::audio

FMOD_RESULT FMOD::EventSystem_Create(EventSystem** system) {
  // Never destroyed, like the mixer that plays it.
  static auto* project = new platform::audio::Project;
  *system = project;
  return FMOD_OK;
}
