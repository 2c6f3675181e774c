// The sound library on its own, over files that a test crafts: an event project and the banks of
// its groups, read through the library's file callbacks, without the disc or the game's sound
// layer.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/formats/bytes.h"

namespace test {

inline constexpr char kSoundFolder[] = "sound";
inline constexpr int kSoundPool = 9'728'000;  // The game's.

// The files by the names that the library asks for: the folder, a slash and the name.
std::map<std::string, formats::Bytes>& SoundLibraryFiles();
// Reading it then fails, after it has been opened.
void MakeUnreadable(const std::string& name);

// The library with the game's pool and `channels` channels, reading from SoundLibraryFiles in
// kSoundFolder. It has loaded no project yet. The library starts once in a process.
FMOD::EventSystem* StartSoundLibrary(int channels);

// What the project and banks that have loaded are charged, together.
uint64_t SoundHeld(FMOD::EventSystem* system);

// A stream over `image`, a bank as a file holds it; null when the library refuses it.
FMOD::Sound* CreateStream(FMOD::EventSystem* system, const formats::Bytes& image);

// Null when the project has no such group.
FMOD::EventGroup* GroupOf(FMOD::EventSystem* system, const char* path);
// Fetches the event `name` of the group `path` and starts it.
FMOD_RESULT StartEvent(FMOD::EventSystem* system, const char* path, const char* name,
                       FMOD::Event** started = nullptr);

}  // namespace test
