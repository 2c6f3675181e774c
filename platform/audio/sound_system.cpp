/*
 * Plays streams from memory over a limited number of channels, and keeps the budgets for channels,
 * resident files and sound held. createStream charges a bank's first sample and wraps it in a
 * Stream; playSound takes a channel and makes a StreamChannel, which enters the mix and gives the
 * channel back when its voice ends. The two are tied by the sample they share, which is how
 * Release finds the channels to stop. Voices and the channel count change under the mixer's lock,
 * as the device's thread may end a voice.
 */
#include "platform/audio/sound_system.h"

#include <algorithm>
#include <optional>

#include "platform/audio/voice.h"

namespace platform::audio {
namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;

// Shared by every SoundSystem. It is zero until FMOD_Memory_Initialize, and until then only an
// empty file fits.
size_t g_poolLeft = 0;

// The constant makes the product 64 bits wide, as a long sample would overflow 32. The result is
// rounded down: 66150 frames at 44100 Hz give 66150000 / 44100 = 1500 ms.
unsigned FromFrames(uint32_t frames, const formats::Sample& sample, FMOD::TimeUnit unit) {
  return unit == FMOD::TimeUnit::kSamples ? frames
                                          : frames * kMillisecondsPerSecond / sample.Rate();
}

uint32_t ToFrames(uint64_t time, const formats::Sample& sample, FMOD::TimeUnit unit) {
  return unit == FMOD::TimeUnit::kSamples ? time : time * sample.Rate() / kMillisecondsPerSecond;
}

// Both points are in frames, and `last` is a frame of the sample, not one past it: of 100 frames,
// 99 is the highest. Points that do not fit leave the loop as it was.
bool SetLoopPoints(Loop& loop, const formats::Sample& sample, unsigned first, unsigned last) {
  if (first > last || last >= sample.Frames()) return false;
  loop.first = first;
  loop.last = last;
  return true;
}

}  // namespace

class Stream final : public FMOD::Sound {
 public:
  // The caller has charged `heldBytes` to the system, and the stream gives it back when it goes.
  Stream(SoundSystem& system, formats::PackedSample packed, uint64_t heldBytes)
      : m_system(system),
        m_sample(std::make_shared<formats::Sample>(std::move(packed))),
        m_heldBytes(heldBytes) {}

  FMOD_RESULT release() override {
    // This destroys the stream, so nothing of it may be touched afterwards.
    m_system.Release(*this);
    return FMOD_OK;
  }
  FMOD_RESULT getLength(unsigned* length, FMOD::TimeUnit unit) override {
    *length = FromFrames(m_sample->Frames(), *m_sample, unit);
    return FMOD_OK;
  }
  FMOD_RESULT setMode(FMOD::Mode mode) override {
    m_loops = mode & FMOD::kLoopNormal;
    return FMOD_OK;
  }
  FMOD_RESULT setLoopCount(int count) override {
    m_loop.count = count;
    return FMOD_OK;
  }
  FMOD_RESULT setLoopPoints(unsigned first, unsigned last) override {
    return SetLoopPoints(m_loop, *m_sample, first, last) ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
  }

  void OpenDecoder() const { m_sample->OpenDecoder(); }
  // The voice gets a Loop of its own, so later changes to the stream's loop reach only the voices
  // started after them.
  Voice NewVoice() const { return {m_sample, m_loops ? m_loop : Loop{}}; }
  bool Feeds(const Voice& voice) const { return &voice.GetSample() == m_sample.get(); }
  uint64_t HeldBytes() const { return m_heldBytes; }

 private:
  SoundSystem& m_system;
  SharedSample m_sample;
  uint64_t m_heldBytes;
  bool m_loops = false;
  Loop m_loop{.count = FMOD::kLoopForever};
};

// It has taken its channel, and gives it back once its voice ends or is stopped.
class StreamChannel final : public FMOD::Channel, Source {
 public:
  StreamChannel(SoundSystem& system, Voice voice, bool paused)
      : m_system(system), m_voice(std::move(voice)), m_paused(paused) {
    // The mixer keeps this bare pointer, so the channel must be built where it will stay, as in
    // the list m_channels, and under the mixer's lock.
    AddSource(this);
  }

  FMOD_RESULT stop() override {
    return WhilePlaying([&] {
      // Render uses m_voice without testing it, so a channel that has lost its voice must not stay
      // in the mix.
      RemoveSource(this);
      EndVoice();
    });
  }
  // A paused channel still counts as playing. After the end the answer is false, along with
  // FMOD_ERR_INVALID_HANDLE.
  FMOD_RESULT isPlaying(bool* playing) override {
    *playing = false;
    return WhilePlaying([&] { *playing = true; });
  }
  FMOD_RESULT setPaused(bool paused) override {
    return WhilePlaying([&] { m_paused = paused; });
  }
  FMOD_RESULT setVolume(float volume) override {
    return WhilePlaying([&] { m_volume = std::clamp(volume, 0.0f, 1.0f); });
  }
  FMOD_RESULT getVolume(float* volume) override {
    return WhilePlaying([&] { *volume = m_volume; });
  }
  FMOD_RESULT setPosition(unsigned position, FMOD::TimeUnit unit) override {
    return WhilePlaying([&] { m_voice->SetPosition(ToFrames(position, GetSample(), unit)); });
  }
  FMOD_RESULT getPosition(unsigned* position, FMOD::TimeUnit unit) override {
    return WhilePlaying([&] { *position = FromFrames(m_voice->Position(), GetSample(), unit); });
  }
  FMOD_RESULT setLoopCount(int count) override {
    return WhilePlaying([&] { m_voice->loop.count = count; });
  }
  FMOD_RESULT setLoopPoints(unsigned first, unsigned last) override {
    // It stays true when the voice has already ended, so the caller then gets
    // FMOD_ERR_INVALID_HANDLE.
    bool valid = true;
    const FMOD_RESULT result =
        WhilePlaying([&] { valid = SetLoopPoints(m_voice->loop, GetSample(), first, last); });
    return valid ? result : FMOD_ERR_INVALID_PARAM;
  }

  bool Plays(const Stream& stream) const { return m_voice && stream.Feeds(*m_voice); }

 private:
  FMOD_RESULT WhilePlaying(auto action) {
    // The lock comes before the test, since catching up may end the voice, and the device's thread
    // could end it between the test and the action.
    const auto lock = LockMixer();
    if (!m_voice) return FMOD_ERR_INVALID_HANDLE;
    action();
    return FMOD_OK;
  }

  const formats::Sample& GetSample() const { return m_voice->GetSample(); }

  bool Render(const Block& block) override {
    // Ending here leaves the list of sources alone: the false result has Mix drop this one. A
    // paused voice stands still but keeps its channel.
    if (!m_paused && !m_voice->Render(block, m_volume)) EndVoice();
    return m_voice.has_value();
  }

  void EndVoice() {
    m_voice.reset();
    m_system.GiveBackChannels(1);
  }

  SoundSystem& m_system;
  std::optional<Voice> m_voice;
  bool m_paused;
  float m_volume = 1;
};

SoundSystem::SoundSystem() = default;
SoundSystem::~SoundSystem() = default;

FMOD_RESULT SoundSystem::setFileSystem(const FMOD::FileSystem& files, int /*blockAlignment*/) {
  m_files = files;
  return FMOD_OK;
}

FMOD_RESULT SoundSystem::createStream(const char* image, FMOD::Mode mode,
                                      const FMOD::CreateSoundInfo& info, FMOD::Sound** sound) {
  *sound = nullptr;
  if (!image || !(mode & FMOD::kOpenMemory)) return FMOD_ERR_INVALID_PARAM;
  // The stream gets a copy, so that the device's thread never reads a heap that has been popped.
  auto samples = formats::ReadSoundBank({reinterpret_cast<const uint8_t*>(image), info.length});
  if (!samples || samples->empty()) return FMOD_ERR_FORMAT;
  // With the stream's own record, in the list of them.
  const uint64_t held = formats::HeldBytes(samples->front()) +
                        formats::OwnBlockBytes(sizeof(Stream) + 2 * sizeof(void*));
  // Charged before the stream exists, so a refusal has nothing to undo. `held` is worked out
  // earlier because the sample is moved from next.
  if (!HoldSound(held)) return FMOD_ERR_MEMORY;
  *sound = &m_streams.emplace_back(*this, std::move(samples->front()), held);
  return (*sound)->setMode(mode);
}

FMOD_RESULT SoundSystem::playSound(FMOD::Sound* sound, bool paused, FMOD::Channel** channel) {
  *channel = nullptr;
  if (!sound) return FMOD_ERR_INVALID_PARAM;
  {
    // Spares opening a decoder when no channel is free. The lock is let go before that work, so
    // the count has to be tested again below.
    const auto lock = LockMixer();
    if (!HasFreeChannels(1)) return FMOD_ERR_CHANNEL_ALLOC;
  }
  // Once it has a channel, and without the mixer's lock, which cannot wait for a decoder to open.
  static_cast<Stream*>(sound)->OpenDecoder();
  const auto lock = LockMixer();
  if (!TakeChannels(1)) return FMOD_ERR_CHANNEL_ALLOC;
  *channel = &m_channels.emplace_back(*this, static_cast<Stream*>(sound)->NewVoice(), paused);
  return FMOD_OK;
}

bool SoundSystem::HasFreeChannels(size_t count) {
  if (count <= static_cast<size_t>(FreeChannels())) return true;
  ++m_channelRefusals;
  return false;
}

bool SoundSystem::TakeChannels(size_t count) {
  if (!HasFreeChannels(count)) return false;
  m_channelsInUse += static_cast<int>(count);
  m_mostChannelsInUse = std::max(m_mostChannelsInUse, m_channelsInUse);
  return true;
}

void SoundSystem::GiveBackChannels(size_t count) {
  m_channelsInUse -= static_cast<int>(std::min(count, static_cast<size_t>(m_channelsInUse)));
}

FMOD_RESULT SoundSystem::ReadResident(const std::string& name, formats::Bytes& bytes) {
  if (!m_files.open) return FMOD_ERR_FILE_NOTFOUND;
  unsigned size = 0;
  void* file = nullptr;
  void* user = nullptr;
  FMOD_RESULT result = m_files.open(name.c_str(), 0, &size, &file, &user);
  if (result != FMOD_OK) return result;

  if (size <= g_poolLeft) {
    // The charge is remembered only as the size of `bytes`, which GiveBackResident reads, so that
    // size must not change in between.
    g_poolLeft -= size;
    bytes.resize(size);
    unsigned bytesRead = 0;
    result = m_files.read(file, bytes.data(), size, &bytesRead, user);
    if (result != FMOD_OK) GiveBackResident(bytes);
  } else {
    result = FMOD_ERR_MEMORY;
  }
  m_files.close(file, user);
  return result;
}

void SoundSystem::GiveBackResident(formats::Bytes& bytes) {
  g_poolLeft += bytes.size();
  // The swap lets the memory go, where clear would keep it, and the size of zero means that a
  // second call gives back nothing.
  formats::Bytes().swap(bytes);
}

bool SoundSystem::HoldSound(uint64_t bytes) {
  // Compared by subtraction, as a sum could wrap for a huge `bytes`. With 70 held of a limit of
  // 100, 30 would still fit and 31 would not.
  if (bytes > formats::kMaxHeldSoundBytes - m_soundHeld) return false;
  m_soundHeld += bytes;
  return true;
}

void SoundSystem::ReleaseSound(uint64_t bytes) { m_soundHeld -= std::min(bytes, m_soundHeld); }

void SoundSystem::Release(const Stream& stream) {
  const auto lock = LockMixer();
  for (StreamChannel& channel : m_channels) {
    // The stopped channel stays in the list without a voice. One left playing would go on using a
    // sample that is no longer charged.
    if (channel.Plays(stream)) channel.stop();
  }
  ReleaseSound(stream.HeldBytes());
  m_streams.remove_if([&](const Stream& other) { return &other == &stream; });
}

}  // namespace platform::audio

FMOD_RESULT FMOD_Memory_Initialize(void* pool, int size) {
  if (!pool || size <= 0) return FMOD_ERR_INVALID_PARAM;
  // Only the size of the pool is used, as a budget; the files' bytes live in the buffers that
  // ReadResident fills.
  platform::audio::g_poolLeft = size;
  return FMOD_OK;
}

const char* FMOD_ErrorString(FMOD_RESULT result) {
  constexpr std::pair<FMOD_RESULT, const char*> kTexts[] = {
      {FMOD_OK, "Nothing is wrong."},
      {FMOD_ERR_CHANNEL_ALLOC, "Every channel is in use."},
      {FMOD_ERR_FILE_EOF, "The file ends too soon."},
      {FMOD_ERR_FILE_NOTFOUND, "There is no such file."},
      {FMOD_ERR_FORMAT, "The file is damaged, or not a sound file."},
      {FMOD_ERR_INVALID_HANDLE, "That sound has ended."},
      {FMOD_ERR_INVALID_PARAM, "An argument makes no sense."},
      {FMOD_ERR_MEMORY, "The sound pool is full, or the sound held would take more than it may."},
      {FMOD_ERR_EVENT_NOTFOUND, "The project has no such group, event or parameter."},
  };
  const auto found = std::ranges::find(kTexts, result, [](const auto& text) { return text.first; });
  return found == std::end(kTexts) ? "Unknown error." : found->second;
}
