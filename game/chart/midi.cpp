// The file and its time: finding the tracks, and playing them against the tempo map.
#include "game/chart/midi.h"

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/util/text.h"

namespace GLMRMidi {
namespace {

constexpr uint32_t kHeaderChunk = 0x4D546864;  // "MThd"
constexpr uint32_t kTrackChunk = 0x4D54726B;   // "MTrk"
constexpr size_t kChunkHeaderSize = 8;

constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr float kCountsPerTick = 1000.0f;  // Of a track's countdown.

}  // namespace

// Gives 1 even when nothing was read; CheckHeader reports that later. Only a pointer to the bytes
// is kept, so they must stay in memory for as long as the file is played.
int Midi::LoadMidiFile(const char* name) {
  CopyText(m_Name, name);
  IO::AllowLoad(true);
  const std::span<const char> file = qorIO::Loader(name).ReadAll();
  IO::AllowLoad(false);
  m_pData = reinterpret_cast<const uint8_t*>(file.data());
  m_iDataSize = file.size();
  return 1;
}

void Midi::Init() {
  m_fTime = m_fPrevTime = m_fDeltaTime = m_fEventTime = 0.0f;
  m_iEventTick = 0;
  m_iMicrosecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
  m_iState = State::kChunkHeader;
  m_iChunkPos = 0;
  m_sFormat = m_sDivision = 0;
  m_nTracks = m_nTracksFound = 0;
  m_nEventIndex = 0;
}

void Midi::ParseTillStart() {
  m_nEvents = 0;
  FindTracks(1);  // The header comes before the first.
  const int wanted = CheckHeader() ? std::min(m_nTracks, kMaxTracks) : 0;
  FindTracks(wanted);
  // The first search may have found a track although the header was refused; with wanted at 0 this
  // drops it, and Parse then does nothing. That also keeps a zero division out of
  // MillisecondsPerTick.
  m_nTracksFound = std::min(m_nTracksFound, wanted);

  // What there is of it is still played.
  if (wanted > 0 && m_iChunkPos > m_iDataSize) QOR_REPORT("%s is cut short", m_Name);
}

void Midi::FindTracks(int wanted) {
  while (m_nTracksFound < wanted && m_iState != State::kEndOfFile) ReadChunk();
}

void Midi::ReadChunk() {
  Cursor file({m_pData, m_iDataSize});
  file.Take(m_iChunkPos);
  m_ChunkId = file.ReadBigEndian(4);
  m_iChunkSize = file.ReadBigEndian(4);
  // Moves on by the stated size, even past the end of the data. A header chunk of 6 bytes at 0
  // puts the next chunk at 14; after a chunk that is cut short, the next call overruns and ends
  // the search.
  m_iChunkPos += kChunkHeaderSize + m_iChunkSize;
  if (file.Overran()) {
    m_iState = State::kEndOfFile;
    return;
  }

  Cursor chunk = file.Take(m_iChunkSize);
  if (m_ChunkId == kTrackChunk) {
    m_Tracks[m_nTracksFound++] = {.m_TrackPos = chunk, .m_TrackState = State::kDeltaTime};
  } else if (m_ChunkId == kHeaderChunk && m_nTracksFound == 0) {
    m_sFormat = static_cast<int16_t>(chunk.ReadBigEndian(2));
    m_nTracks = static_cast<int>(chunk.ReadBigEndian(2));
    m_sDivision = static_cast<int16_t>(chunk.ReadBigEndian(2));
  }
}

// Whether the tracks can be timed.
bool Midi::CheckHeader() {
  if (m_iDataSize == 0) {
    QOR_REPORT("%s cannot be read", m_Name);
  } else if (m_sDivision < 0) {
    QOR_REPORT("%s is timed in SMPTE frames", m_Name);
  } else if (m_sDivision == 0) {
    QOR_REPORT("%s has no time division", m_Name);
  } else if (m_nTracks > kMaxTracks) {
    QOR_REPORT("%s has more than %d tracks", m_Name, kMaxTracks);
  }
  // Too many tracks are reported but still pass, and ParseTillStart takes the first 16.
  return m_sDivision > 0;
}

int Midi::Play(float time) {
  m_nEvents = 0;
  m_fDeltaTime = time - m_fTime;
  if (m_fDeltaTime <= 0.0f) return 0;
  m_fPrevTime = std::exchange(m_fTime, time);
  Parse();
  return m_nEvents;
}

// Takes the tracks' events in the order of their ticks, so that a tempo change in one track times
// the notes of all the others.
void Midi::Parse() {
  if (m_nTracksFound == 0) return;
  // In thousandths of a tick: at 500000 microseconds a quarter and 480 ticks a quarter, 0.01 s is
  // 9.6 ticks, or 9600.
  const float elapsed =
      kCountsPerTick * kMillisecondsPerSecond * m_fDeltaTime / MillisecondsPerTick();
  for (Track& track : m_Tracks) track.m_TrackCountdown -= elapsed;

  // Apart from rounding, the countdown of each playing track is its tick less the same elapsed
  // total, so when the earliest track is not due, none is.
  for (Track* track; (track = EarliestTrack()) && track->m_TrackCountdown <= 0.0f;) {
    // The clock moves before the event is read, so the ticks up to a tempo change are timed at the
    // old tempo.
    const auto ticks = static_cast<float>(track->m_TrackTick - m_iEventTick);
    m_fEventTime += 0.001f * ticks * MillisecondsPerTick();
    m_iEventTick = track->m_TrackTick;

    if (track->m_TrackState == State::kDeltaTime) {
      ReadDeltaTime(*track);
    } else {
      ReadEvent(*track);
    }
    if (track->m_TrackPos.Overran()) track->m_TrackState = State::kEndOfFile;
  }
}

Midi::Track* Midi::EarliestTrack() {
  Track* earliest = nullptr;
  for (Track& track : std::span(m_Tracks).first(m_nTracksFound)) {
    // On equal ticks the lower track wins, so a tempo change in track 0 comes before the notes of
    // that tick in the others.
    if (track.IsPlaying() && (!earliest || track.m_TrackTick < earliest->m_TrackTick))
      earliest = &track;
  }
  return earliest;
}

float Midi::MillisecondsPerTick() const {
  return static_cast<float>(m_iMicrosecondsPerQuarter) / (1000.0f * m_sDivision);
}

void Midi::ReadDeltaTime(Track& track) {
  m_iDelta = track.GetVarTrackNum();
  track.m_TrackTick += m_iDelta;
  // Added, not set, so that lateness carries over: -200 and a delta of 1 tick leave 800.
  track.m_TrackCountdown += kCountsPerTick * static_cast<float>(m_iDelta);
  track.m_TrackState = State::kEventDue;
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
    // Seven bits a byte, the high ones first: 0x81 0x48 gives 1 * 128 + 72 = 200.
    value = value << 7 | (byte & ~kMoreFollows);
    if (!(byte & kMoreFollows)) break;
  }
  return value;
}

Midi::Cursor Midi::Cursor::Take(size_t size) {
  if (size > Remaining()) {
    // The flag stays set on this cursor; the piece handed out starts with its own, unset.
    m_bOverran = true;
    size = Remaining();
  }
  const Cursor taken(m_bytes.subspan(m_iPos, size));
  m_iPos += size;
  return taken;
}

}  // namespace GLMRMidi
