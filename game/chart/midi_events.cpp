// Decoding one event of a track.
#include <iterator>

#include "engine/util/text.h"
#include "game/chart/midi.h"
#include "platform/os.h"

namespace GLMRMidi {
namespace {

constexpr uint8_t kStatusBit = 0x80;
constexpr uint8_t kFirstSystemStatus = 0xF0;
constexpr uint8_t kMetaStatus = 0xFF;
constexpr uint8_t kChannelBits = 0x0F;
constexpr int kBitsPerDataByte = 7;

constexpr uint8_t kMetaFirstText = 0x01;
constexpr uint8_t kMetaLastText = 0x09;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;
constexpr int kTempoBytes = 3;

struct ChannelMessage {
  Midi::MIDIEVENT kind;
  int dataBytes;
};
// By the high half of the status, from 0x8 to 0xE.
constexpr ChannelMessage kChannelMessages[] = {
    {Midi::NOTOFF, 2}, {Midi::NOTEON, 2}, {Midi::AFTERT, 2}, {Midi::CONTRL, 2},
    {Midi::CHGPRG, 1}, {Midi::CHANPR, 1}, {Midi::PITCHW, 2},
};

// Indexed by MIDIEVENT, so the order must match. Each label has six characters, which fit
// PrintEvent's buffer of 8 with the closing zero.
constexpr const char* kEventLabels[Midi::kNumEventKinds] = {
    "NOTEON", "NOTOFF", "AFTERT", "CONTRL", "PITCHW", "CHANPR", "CHGPRG",
    "STRING", "TEXT__", "COPYRT", "TRK_NM", "INS_NM", "LYRICS", "MARKER",
    "CUEPNT", "PRG_NM", "PRT_NM", "TEMPO_", "TRKEND",
};
constexpr const char* kNoteNames[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                      "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

void Midi::ReadEvent(Track& track) {
  // Set first, since ReadMetaEvent overrides it at the end of a track.
  track.m_TrackState = State::kDeltaTime;
  // A first byte without the top bit is already data: the status of the track's previous event
  // holds, and the byte is left for the reader below.
  if (track.m_TrackPos.Peek() & kStatusBit)
    track.m_TrackRunningStatus = track.m_TrackPos.ReadByte();

  m_iStatus = track.m_TrackRunningStatus;
  if (m_iStatus == kMetaStatus) {
    ReadMetaEvent(track);
  } else if (m_iStatus >= kStatusBit && m_iStatus < kFirstSystemStatus) {
    ReadChannelEvent(track);
  } else {
    // A system message from 0xF0 to 0xFE is skipped whole by the length it carries.
    track.m_TrackPos.Take(track.GetVarTrackNum());
  }
}

void Midi::ReadChannelEvent(Track& track) {
  // 0x93 gives (0x93 - 0x80) >> 4 = 1, a NOTEON, on channel 3. ReadEvent's range check keeps the
  // index from 0 to 6.
  const ChannelMessage& message = kChannelMessages[(m_iStatus - kStatusBit) >> 4];
  QueuedEvent event{.kind = message.kind,
                    .channel = static_cast<uint8_t>(m_iStatus & kChannelBits)};
  if (message.dataBytes == 2) event.data1 = track.m_TrackPos.ReadByte();
  event.data2 = track.m_TrackPos.ReadByte();

  // A note-on with velocity 0 is MIDI's other way to end a note.
  if (event.kind == NOTEON && event.data2 == 0) event.kind = NOTOFF;
  // The low seven bits come first: 0 and 64 give 8192, the centre of the wheel.
  if (event.kind == PITCHW) event.value1 = event.data1 + (event.data2 << kBitsPerDataByte);
  AddEvent(track, event);
}

void Midi::ReadMetaEvent(Track& track) {
  m_iMetaType = track.m_TrackPos.ReadByte();
  Cursor data = track.m_TrackPos.Take(track.GetVarTrackNum());

  if (m_iMetaType == kMetaTempo && data.Remaining() >= kTempoBytes) {
    // The bytes 07 A1 20 make 500000. It counts for all tracks from this tick on; the event
    // carries it in whole milliseconds, here 500.
    m_iMicrosecondsPerQuarter = static_cast<int>(data.ReadBigEndian(kTempoBytes));
    AddEvent(track, {.kind = TEMPO_, .value1 = m_iMicrosecondsPerQuarter / 1000});
  } else if (m_iMetaType == kMetaEndOfTrack) {
    AddEvent(track, {.kind = TRKEND});
    track.m_TrackState = State::kChunkHeader;
  } else if (m_iMetaType >= kMetaFirstText && m_iMetaType <= kMetaLastText) {
    // Type 0x03 becomes TRK_NM. The event gives the text's offset in the file but not its length.
    AddEvent(track, {.kind = static_cast<MIDIEVENT>(TEXT + m_iMetaType - kMetaFirstText),
                     .value1 = static_cast<int>(data.Position() - m_pData)});
  }
}

void Midi::AddEvent(const Track& track, QueuedEvent event) {
  // An event that ran off its chunk is partly zeros and is dropped. Play empties the queue; once
  // it holds 63, further events of that step are dropped, for the preprocessor too.
  if (track.m_TrackPos.Overran() || m_nEvents == kMaxEventsPerStep) return;

  event.time = m_fEventTime;
  event.track = static_cast<uint8_t>(&track - m_Tracks.data());
  if (m_bRequested[event.kind]) {
    event.number = m_nEventIndex++;
    m_Events[m_nEvents++] = event;
    if (m_bPrintEvents) PrintEvent(event);
  }
  if (m_bPreprocessing) AddPrepEvent(event);
}

void Midi::PrintEvent(const QueuedEvent& event) {
  char kind[8];
  char note[16];
  EventToString(event.kind, kind);
  NoteToString(event.data1, note);
  OSReport("%8.3f track %d %s %s %d %d\n", event.time, event.track, kind, note, event.data2,
           event.value1);
}

void Midi::NoteToString(int note, std::span<char> out) {
  constexpr int kOctave = std::size(kNoteNames);
  // The second remainder brings negative notes into range: -1 gives 11, a B.
  const int semitone = (note % kOctave + kOctave) % kOctave;
  FormatText(out, "%s%d", kNoteNames[semitone], (note - kOctave) / kOctave);
}

void Midi::EventToString(int kind, std::span<char> out) {
  CopyText(out, kind >= 0 && kind < kNumEventKinds ? kEventLabels[kind] : "******");
}

}  // namespace GLMRMidi
