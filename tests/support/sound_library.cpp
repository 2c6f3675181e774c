/*
 * Serves the sound library its files out of memory and wraps the calls that tests make on it. The
 * callbacks look a name up in the map of SoundLibraryFiles and use the address of the bytes found
 * as the file's handle. Unreadable holds the same addresses, so a mark also takes effect on a file
 * that is already open. A file has to be in the map before the library opens it or MakeUnreadable
 * marks it.
 */
#include "tests/support/sound_library.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/audio/sound_system.h"

namespace test {
namespace {

std::set<const formats::Bytes*>& Unreadable() {
  static std::set<const formats::Bytes*> files;
  return files;
}

FMOD_RESULT Open(const char* name, int /*unicode*/, unsigned* size, void** handle,
                 void** /*user*/) {
  const auto found = SoundLibraryFiles().find(name);
  if (found == SoundLibraryFiles().end()) return FMOD_ERR_FILE_NOTFOUND;
  *size = static_cast<unsigned>(found->second.size());
  *handle = &found->second;
  return FMOD_OK;
}

FMOD_RESULT Close(void* /*handle*/, void* /*user*/) { return FMOD_OK; }

// No position is kept, so each read starts at the first byte: 100 bytes asked of a file of 40 copy
// 40 and report 40.
FMOD_RESULT Read(void* handle, void* buffer, unsigned size, unsigned* bytesRead, void* /*user*/) {
  const auto& bytes = *static_cast<const formats::Bytes*>(handle);
  if (Unreadable().contains(&bytes)) return FMOD_ERR_FILE_EOF;
  *bytesRead = std::min<unsigned>(size, bytes.size());
  std::copy_n(bytes.begin(), *bytesRead, static_cast<uint8_t*>(buffer));
  return FMOD_OK;
}

FMOD_RESULT Seek(void* /*handle*/, unsigned /*position*/, void* /*user*/) { return FMOD_OK; }

}  // namespace

std::map<std::string, formats::Bytes>& SoundLibraryFiles() {
  static std::map<std::string, formats::Bytes> files;
  return files;
}

// The mark goes by address, which a map keeps while other files are added. A name that is not in
// the map throws.
void MakeUnreadable(const std::string& name) { Unreadable().insert(&SoundLibraryFiles().at(name)); }

FMOD::EventSystem* StartSoundLibrary(int channels) {
  // Static, since the library goes on using the pool after this returns.
  static uint8_t pool[kSoundPool];
  EXPECT_EQ(FMOD_Memory_Initialize(pool, kSoundPool), FMOD_OK);
  FMOD::EventSystem* system = nullptr;
  FMOD::EventSystem_Create(&system);
  system->init(channels);
  FMOD::System* sounds = nullptr;
  system->getSystemObject(&sounds);
  sounds->setFileSystem({.open = Open, .close = Close, .read = Read, .seek = Seek}, 0);
  system->setMediaPath(kSoundFolder);
  return system;
}

uint64_t SoundHeld(FMOD::EventSystem* system) {
  FMOD::System* sounds = nullptr;
  system->getSystemObject(&sounds);
  return static_cast<const platform::audio::SoundSystem*>(sounds)->SoundHeld();
}

FMOD::Sound* CreateStream(FMOD::EventSystem* system, const formats::Bytes& image) {
  FMOD::System* sounds = nullptr;
  system->getSystemObject(&sounds);
  FMOD::Sound* stream = nullptr;
  sounds->createStream(reinterpret_cast<const char*>(image.data()),
                       FMOD::kOpenMemory | FMOD::kCreateStream,
                       {.length = static_cast<uint32_t>(image.size())}, &stream);
  return stream;
}

FMOD::EventGroup* GroupOf(FMOD::EventSystem* system, const char* path) {
  FMOD::EventGroup* group = nullptr;
  system->getGroup(path, false, &group);
  return group;
}

FMOD_RESULT StartEvent(FMOD::EventSystem* system, const char* path, const char* name,
                       FMOD::Event** started) {
  FMOD::EventGroup* group = GroupOf(system, path);
  if (!group) return FMOD_ERR_EVENT_NOTFOUND;
  FMOD::Event* event = nullptr;
  // FMOD_OK is zero, so any failure returns here and leaves `started` untouched.
  if (const FMOD_RESULT result = group->getEvent(name, &event)) return result;
  // Set before the start, so the caller has the event even when starting it fails.
  if (started) *started = event;
  return event->start();
}

}  // namespace test
