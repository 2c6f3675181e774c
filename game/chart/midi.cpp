// The file and its time: finding the tracks, and playing them against the tempo map.
#include "game/chart/midi.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/util/text.h"

namespace GLMRMidi {
namespace {

constexpr uint32_t kHeaderChunk = 0x4D546864;  // "MThd"
constexpr uint32_t kTrackChunk = 0x4D54726B;   // "MTrk"

}  // namespace

int Midi::LoadMidiFile(const char* name) {
  CopyText(m_Name, name);
  IO::AllowLoad(true);
  const std::span<const char> file = qorIO::Loader(name).ReadAll();
  IO::AllowLoad(false);
  m_Data = {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
  return 1;
}

void Midi::Init() {
  m_fTime = m_fDeltaTime = m_fEventTime = 0.0f;
  m_iEventTick = 0;
  m_iMicrosecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
  m_Chunks = Cursor(m_Data);
  m_sFormat = m_sDivision = 0;
  m_nTracks = m_nTracksFound = 0;
  m_nEventIndex = 0;
}

void Midi::ParseTillStart() {
  m_nEvents = 0;
  while (m_nTracksFound == 0 && ReadChunk()) {
  }
  const int wanted = CheckHeader() ? std::min(m_nTracks, kMaxTracks) : 0;
  while (m_nTracksFound < wanted && ReadChunk()) {
  }
  m_nTracksFound = std::min(m_nTracksFound, wanted);
  // What there is of it is still played.
  if (wanted > 0 && m_Chunks.Overran()) QOR_REPORT("%s is cut short", m_Name);
}

// False at the end of the file.
bool Midi::ReadChunk() {
  const uint32_t id = m_Chunks.ReadBigEndian(4);
  const uint32_t size = m_Chunks.ReadBigEndian(4);
  if (m_Chunks.Overran()) return false;

  Cursor chunk = m_Chunks.Take(size);
  if (id == kTrackChunk) {
    m_Tracks[m_nTracksFound++] = {.cursor = chunk, .state = State::kDeltaTime};
  } else if (id == kHeaderChunk && m_nTracksFound == 0) {
    m_sFormat = static_cast<int16_t>(chunk.ReadBigEndian(2));
    m_nTracks = static_cast<int>(chunk.ReadBigEndian(2));
    m_sDivision = static_cast<int16_t>(chunk.ReadBigEndian(2));
  }
  return true;
}

// Whether the tracks can be timed.
bool Midi::CheckHeader() {
  if (m_Data.empty()) {
    QOR_REPORT("%s cannot be read", m_Name);
  } else if (m_sDivision < 0) {
    QOR_REPORT("%s is timed in SMPTE frames", m_Name);
  } else if (m_sDivision == 0) {
    QOR_REPORT("%s has no time division", m_Name);
  } else if (m_nTracks > kMaxTracks) {
    QOR_REPORT("%s has more than %d tracks", m_Name, kMaxTracks);
  }
  return m_sDivision > 0;
}

int Midi::Play(float time) {
  m_nEvents = 0;
  m_fDeltaTime = time - m_fTime;
  if (m_fDeltaTime <= 0.0f) return 0;
  m_fTime = time;
  Parse();
  return m_nEvents;
}

// Takes the tracks' events in the order of their ticks, so that a tempo change in one track times
// the notes of all the others.
void Midi::Parse() {
  if (m_nTracksFound == 0) return;
  const float elapsed = 1000000.0f * m_fDeltaTime / MillisecondsPerTick();
  for (Track& track : m_Tracks) track.countdown -= elapsed;

  for (Track* track; (track = EarliestTrack()) && track->countdown <= 0.0f;) {
    const auto ticks = static_cast<float>(track->tick - m_iEventTick);
    m_fEventTime += 0.001f * ticks * MillisecondsPerTick();
    m_iEventTick = track->tick;

    if (track->state == State::kDeltaTime) {
      ReadDeltaTime(*track);
    } else {
      ReadEvent(*track);
    }
    if (track->cursor.Overran()) track->state = State::kEndOfFile;
  }
}

Midi::Track* Midi::EarliestTrack() {
  Track* earliest = nullptr;
  for (Track& track : std::span(m_Tracks).first(m_nTracksFound)) {
    if (track.IsPlaying() && (!earliest || track.tick < earliest->tick)) earliest = &track;
  }
  return earliest;
}

float Midi::MillisecondsPerTick() const {
  return static_cast<float>(m_iMicrosecondsPerQuarter) / (1000.0f * m_sDivision);
}

void Midi::ReadDeltaTime(Track& track) {
  const uint32_t delta = track.cursor.ReadVarLen();
  track.tick += delta;
  track.countdown += 1000.0f * static_cast<float>(delta);
  track.state = State::kEventDue;
}

uint8_t Midi::Cursor::ReadByte() {
  const uint8_t byte = Peek();
  Take(1);
  return byte;
}

uint32_t Midi::Cursor::ReadBigEndian(int size) {
  uint32_t value = 0;
  while (size-- > 0) value = value << 8 | ReadByte();
  return value;
}

uint32_t Midi::Cursor::ReadVarLen() {
  constexpr int kMaxBytes = 4;
  constexpr uint8_t kMoreFollows = 0x80;
  uint32_t value = 0;
  for (int i = 0; i < kMaxBytes; ++i) {
    const uint8_t byte = ReadByte();
    value = value << 7 | (byte & ~kMoreFollows);
    if (!(byte & kMoreFollows)) break;
  }
  return value;
}

Midi::Cursor Midi::Cursor::Take(size_t size) {
  if (size > m_bytes.size()) {
    m_bOverran = true;
    size = m_bytes.size();
  }
  const Cursor taken(m_bytes.first(size));
  m_bytes = m_bytes.subspan(size);
  return taken;
}

}  // namespace GLMRMidi
