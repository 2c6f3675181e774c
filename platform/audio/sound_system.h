// The sound library below its events: file access, the memory pool, and streams with their
// channels.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/formats/bytes.h"

namespace platform::audio {

class Stream;
class StreamChannel;

class SoundSystem final : public FMOD::System {
 public:
  SoundSystem();
  ~SoundSystem() override;

  FMOD_RESULT setFileSystem(const FMOD::FileSystem& files, int blockAlignment) override;
  // A stream is decoded straight from memory, and needs no such buffer.
  FMOD_RESULT setStreamBufferSize(unsigned /*bytes*/) override { return FMOD_OK; }
  FMOD_RESULT createStream(const char* image, FMOD::Mode mode, const FMOD::CreateSoundInfo& info,
                           FMOD::Sound** sound) override;
  FMOD_RESULT playSound(FMOD::Sound* sound, bool paused, FMOD::Channel** channel) override;

  // Each sound that plays, a stream's channel or a layer of an event, takes one of the channels
  // until it ends or is stopped, so the mixer never mixes more voices than this beside the videos'
  // soundtracks.
  void SetChannelCount(int count) { m_channelCount = count; }
  int ChannelCount() const { return m_channelCount; }
  // The caller holds the mixer's lock for these four.
  int FreeChannels() const { return m_channelCount - m_channelsInUse; }
  // Whether `count` are free; a refusal is counted when they are not.
  bool HasFreeChannels(size_t count);
  // False, and none taken, unless there are `count` free.
  bool TakeChannels(size_t count);
  void GiveBackChannels(size_t count);
  // The most that have been in use at once, and how many times a sound was refused for want of
  // them.
  int MostChannelsInUse() const { return m_mostChannelsInUse; }
  int ChannelRefusals() const { return m_channelRefusals; }

  // Reads a whole file that is to stay resident, and charges it to the pool; nothing is charged
  // when it cannot be read.
  FMOD_RESULT ReadResident(const std::string& name, formats::Bytes& bytes);
  // Gives back the pool's share of a resident file that is not kept after all, and lets it go.
  void GiveBackResident(formats::Bytes& bytes);
  // Charges what a bank's samples may come to hold (formats::HeldBytes), or what the event project
  // may, to what the sound held at once may take (formats::kMaxHeldSoundBytes); false, and nothing
  // charged, when it would go beyond.
  bool HoldSound(uint64_t bytes);
  void ReleaseSound(uint64_t bytes);
  uint64_t SoundHeld() const { return m_soundHeld; }
  void Release(const Stream& stream);

 private:
  FMOD::FileSystem m_files{};
  int m_channelCount = 0;
  int m_channelsInUse = 0;
  int m_mostChannelsInUse = 0;
  int m_channelRefusals = 0;
  uint64_t m_soundHeld = 0;
  std::list<Stream> m_streams;
  // Never reused: callers keep a channel past its end, and must not reach another sound by it.
  std::list<StreamChannel> m_channels;
};

}  // namespace platform::audio
