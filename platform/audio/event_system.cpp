// The event project once it is loaded: its groups, their banks, and the category over them all.

#include <algorithm>
#include <functional>
#include <list>
#include <string_view>
#include <utility>

#include "platform/audio/event_playback.h"
#include "platform/os.h"

namespace platform::audio {
namespace {

constexpr unsigned kVersion = 1;

FMOD_RESULT ReportDamage(const std::string& path) {
  OSReport("The sound file %s is damaged and is left out.\n", path.c_str());
  return FMOD_ERR_FORMAT;
}

FMOD_RESULT ReportTooHeavy(const std::string& path) {
  OSReport("The sound file %s is left out: with it, the sound held would take more than it may.\n",
           path.c_str());
  return FMOD_ERR_MEMORY;
}

// What a record takes as a node of a list.
constexpr uint64_t ListedBytes(size_t record) {
  return formats::OwnBlockBytes(record + 2 * sizeof(void*));
}

// Finds by name among `items`, kept in the order of their names with `Sort`, so that finding takes
// a binary search: some 20 names compared in a project as large as the sound pool lets in, where
// walking them all took milliseconds. Of several of one name, the first. Each name is kept beside
// its item, which sorting a million of them needs.
template <typename Item, auto kName>
class Directory {
 public:
  void Sort(std::list<Item>& items) {
    m_entries.clear();
    m_entries.reserve(items.size());
    for (Item& item : items) m_entries.push_back({std::invoke(kName, item), &item});
    std::ranges::stable_sort(m_entries, {}, &Entry::name);
  }

  Item* Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(m_entries, name, {}, &Entry::name);
    return found != m_entries.end() && found->name == name ? found->item : nullptr;
  }

  static uint64_t HeldBytes(size_t count) {
    return count == 0 ? 0 : formats::OwnBlockBytes(count * sizeof(Entry));
  }

 private:
  struct Entry {
    std::string_view name;
    Item* item;
  };

  std::vector<Entry> m_entries;
};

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

  // A new playback is made only while all the others are in the mix, and each of them plays on a
  // channel at least.
  static uint64_t MostPlaybacks(const formats::EventDefinition& event, int channels) {
    return std::max<uint64_t>(1, std::min<uint64_t>(event.maxPlaybacks, channels + uint64_t{1}));
  }

  std::string_view Name() const { return data.definition.name; }

  EventData data;
  std::list<EventPlayback> playbacks;
};

class Group final : public FMOD::EventGroup {
 public:
  Group(formats::EventGroupDefinition definition, const std::string& folder, SoundSystem& system,
        Category& category)
      : m_definition(std::move(definition)),
        m_bankPath(folder + m_definition.bank),
        m_system(system) {
    for (const formats::EventDefinition& event : m_definition.events) {
      m_events.emplace_back(EventData(event, m_bank, category, system));
    }
    m_directory.Sort(m_events);
  }

  // What a group of `definition` holds once loaded, and at its most once its events have been
  // played on `channels` channels, beyond the voices on them and its bank.
  static uint64_t HeldBytes(const formats::EventGroupDefinition& definition,
                            const std::string& folder, int channels) {
    uint64_t bytes = ListedBytes(sizeof(Group)) + formats::HeldBytes(definition) +
                     formats::HeldBytes(folder + definition.bank) +
                     Directory<EventEntry, &EventEntry::Name>::HeldBytes(definition.events.size());
    for (const formats::EventDefinition& event : definition.events) {
      bytes += ListedBytes(sizeof(EventEntry)) + LayerChoice::HeldBytes(event.layers) +
               EventEntry::MostPlaybacks(event, channels) * ListedBytes(sizeof(EventPlayback));
    }
    return bytes;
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
      return ReportTooHeavy(m_bankPath);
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
    EventEntry* entry = m_directory.Find(name);
    *event = entry ? &entry->TakePlayback() : nullptr;
    return *event ? FMOD_OK : FMOD_ERR_EVENT_NOTFOUND;
  }

  std::string_view Path() const { return m_definition.path; }

 private:
  formats::EventGroupDefinition m_definition;
  std::string m_bankPath;
  SoundSystem& m_system;
  std::vector<SharedSample> m_bank;
  bool m_loaded = false;  // A bank may hold no samples.
  std::list<EventEntry> m_events;
  Directory<EventEntry, &EventEntry::Name> m_directory;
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
    // Charged before its groups are built. What it was read into takes less than eight times its
    // bytes, which the pool bounds.
    if (!m_system.HoldSound(HeldBytes(*project))) {
      m_system.GiveBackResident(bytes);
      return ReportTooHeavy(m_folder + name);
    }
    for (formats::EventGroupDefinition& group : *project) {
      m_groups.emplace_back(std::move(group), m_folder, m_system, m_master);
    }
    m_directory.Sort(m_groups);
    m_master.sounding.reserve(m_system.ChannelCount());
    m_voicesCharged = true;
    return FMOD_OK;
  }

  FMOD_RESULT getGroup(const char* path, bool cacheEvents, FMOD::EventGroup** group) override {
    Group* found = m_directory.Find(path);
    *group = found;
    if (!found) return FMOD_ERR_EVENT_NOTFOUND;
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

  // Only those that sound have anything to stop.
  FMOD_RESULT stopAllEvents() override {
    const auto lock = LockMixer();
    std::vector<EventPlayback*> sounding = std::exchange(m_master.sounding, {});
    for (EventPlayback* playback : sounding) playback->stop(true);
    sounding.clear();
    m_master.sounding.swap(sounding);  // With its room.
    return FMOD_OK;
  }

  // What a project holds once loaded, and at its most once its events have sounded: its groups
  // and events with the playbacks that they may need, and, with the first project, the room of the
  // voices on the channels and the list of the playbacks that sound. Its banks are charged as they
  // load.
  uint64_t HeldBytes(const formats::EventProject& project) const {
    using GroupDirectory = Directory<Group, &Group::Path>;
    const int channels = m_system.ChannelCount();
    uint64_t bytes = GroupDirectory::HeldBytes(m_groups.size() + project.size()) -
                     GroupDirectory::HeldBytes(m_groups.size());
    if (!m_voicesCharged) {
      bytes += formats::OwnBlockBytes(channels * sizeof(EventPlayback*)) +
               EventPlayback::HeldBytesForVoices(channels);
    }
    for (const formats::EventGroupDefinition& group : project) {
      bytes += Group::HeldBytes(group, m_folder, channels);
    }
    return bytes;
  }

  SoundSystem m_system;
  Category m_master;
  std::string m_folder;
  std::list<Group> m_groups;
  Directory<Group, &Group::Path> m_directory;
  bool m_voicesCharged = false;
};

}  // namespace
}  // namespace platform::audio

FMOD_RESULT FMOD::EventSystem_Create(EventSystem** system) {
  // Never destroyed, like the mixer that plays it.
  static auto* project = new platform::audio::Project;
  *system = project;
  return FMOD_OK;
}
