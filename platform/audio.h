// Sound as the game sees it: the audio hardware's master volume, and the sound library with its
// event project and its streams over memory images. One mixer carries all of it.
#pragma once

#include <cstdint>

// Audio hardware

// Opens the sound device. Without one the game is told nothing, and runs silent and in time.
void AIInit(void* stack);
// The mixer has no compressor: what is too loud is clipped.
inline void AXSetCompressor(int /*on*/) {}

inline constexpr uint16_t kAXFullVolume = 0x8000;
void AXSetMasterVolume(uint16_t volume);

// Sound library

enum FMOD_RESULT : int {
  FMOD_OK = 0,
  FMOD_ERR_CHANNEL_ALLOC = 10,
  FMOD_ERR_FILE_EOF = 22,
  FMOD_ERR_FILE_NOTFOUND = 23,
  FMOD_ERR_FORMAT = 25,
  FMOD_ERR_INVALID_HANDLE = 36,
  FMOD_ERR_INVALID_PARAM = 37,
  FMOD_ERR_MEMORY = 41,
  FMOD_ERR_EVENT_NOTFOUND = 80,
};
const char* FMOD_ErrorString(FMOD_RESULT result);

// Event data that does not fit a pool of this size is refused.
FMOD_RESULT FMOD_Memory_Initialize(void* pool, int size);

namespace FMOD {

using Mode = uint32_t;
inline constexpr Mode kLoopNormal = 0x2;
inline constexpr Mode kHardware = 0x20;
inline constexpr Mode kCreateStream = 0x80;
inline constexpr Mode kOpenMemory = 0x800;
inline constexpr Mode kLowMemory = 0x08000000;

inline constexpr int kLoopForever = -1;

enum class TimeUnit { kMilliseconds, kSamples };

struct CreateSoundInfo {
  uint32_t length = 0;
  uint32_t decodeBufferSize = 0;
};

// The only way in which the library reads files.
struct FileSystem {
  FMOD_RESULT (*open)(const char* name, int unicode, unsigned* size, void** handle, void** user);
  FMOD_RESULT (*close)(void* handle, void* user);
  FMOD_RESULT (*read)(void* handle, void* buffer, unsigned size, unsigned* bytesRead, void* user);
  FMOD_RESULT (*seek)(void* handle, unsigned position, void* user);
};

// The library owns every object below.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

// A stream. Its loop settings pass to the channels that play it from then on.
class Sound : public Object {
 public:
  // Stops its channels and ends the object.
  virtual FMOD_RESULT release() = 0;
  virtual FMOD_RESULT getLength(unsigned* length, TimeUnit unit) = 0;
  virtual FMOD_RESULT setMode(Mode mode) = 0;
  virtual FMOD_RESULT setLoopCount(int count) = 0;
  // In samples, both included.
  virtual FMOD_RESULT setLoopPoints(unsigned first, unsigned last) = 0;
};

// One playing of a stream. Once that has ended, every call gives FMOD_ERR_INVALID_HANDLE.
class Channel : public Object {
 public:
  virtual FMOD_RESULT stop() = 0;
  virtual FMOD_RESULT isPlaying(bool* playing) = 0;
  virtual FMOD_RESULT setPaused(bool paused) = 0;
  virtual FMOD_RESULT setVolume(float volume) = 0;
  virtual FMOD_RESULT getVolume(float* volume) = 0;
  virtual FMOD_RESULT setPosition(unsigned position, TimeUnit unit) = 0;
  virtual FMOD_RESULT getPosition(unsigned* position, TimeUnit unit) = 0;
  virtual FMOD_RESULT setLoopCount(int count) = 0;
  virtual FMOD_RESULT setLoopPoints(unsigned first, unsigned last) = 0;
};

class System : public Object {
 public:
  virtual FMOD_RESULT setFileSystem(const FileSystem& files, int blockAlignment) = 0;
  virtual FMOD_RESULT setStreamBufferSize(unsigned bytes) = 0;
  virtual FMOD_RESULT createStream(const char* image, Mode mode, const CreateSoundInfo& info,
                                   Sound** sound) = 0;
  virtual FMOD_RESULT playSound(Sound* sound, bool paused, Channel** channel) = 0;
};

class EventParameter : public Object {
 public:
  virtual FMOD_RESULT getValue(float* value) = 0;
  virtual FMOD_RESULT setValue(float value) = 0;
};

// One playback of an event. It stays valid, and may be handed out again once it has ended.
class Event : public Object {
 public:
  virtual FMOD_RESULT start() = 0;
  // Unless `immediately`, it fades out as the project says.
  virtual FMOD_RESULT stop(bool immediately) = 0;
  virtual FMOD_RESULT setVolume(float volume) = 0;
  virtual FMOD_RESULT getVolume(float* volume) = 0;
  virtual FMOD_RESULT getParameter(const char* name, EventParameter** parameter) = 0;
};

class EventGroup : public Object {
 public:
  // Reads the group's bank.
  virtual FMOD_RESULT loadEventData() = 0;
  virtual FMOD_RESULT getNumEvents(int* count) = 0;
  virtual FMOD_RESULT getEvent(const char* name, Event** event) = 0;
};

class EventCategory : public Object {
 public:
  virtual FMOD_RESULT setVolume(float volume) = 0;
  virtual FMOD_RESULT setPaused(bool paused) = 0;
  virtual FMOD_RESULT stopAllEvents() = 0;
};

class EventSystem : public Object {
 public:
  virtual FMOD_RESULT getVersion(unsigned* version) = 0;
  virtual FMOD_RESULT init(int channels) = 0;
  virtual FMOD_RESULT update() = 0;
  virtual FMOD_RESULT getSystemObject(System** system) = 0;
  virtual FMOD_RESULT setMediaPath(const char* path) = 0;
  virtual FMOD_RESULT load(const char* project) = 0;
  // With `cacheEvents`, also loads the group's data.
  virtual FMOD_RESULT getGroup(const char* path, bool cacheEvents, EventGroup** group) = 0;
  // There is one category, "master", and every event is in it.
  virtual FMOD_RESULT getCategory(const char* name, EventCategory** category) = 0;
};

FMOD_RESULT EventSystem_Create(EventSystem** system);

}  // namespace FMOD
