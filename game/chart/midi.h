// Reads a Standard MIDI File into flat tables of notes and tempo changes. It is built as a small
// player: each step of time reads the events that fall due in it, from every track.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace GLMRMidi {

inline constexpr int kMaxNotes = 1024;
inline constexpr int kMAX_TempoChanges = 128;

class Midi {
 public:
  enum MIDIEVENT : uint8_t {
    NOTEON,
    NOTOFF,
    AFTERT,
    CONTRL,
    PITCHW,
    CHANPR,
    CHGPRG,
    STRING,
    // The nine kinds of text, in the order of their meta types.
    TEXT,
    COPYRT,
    TRK_NM,
    INS_NM,
    LYRICS,
    MARKER,
    CUEPNT,
    PRG_NM,
    PRT_NM,
    TEMPO_,
    TRKEND,
    kNumEventKinds
  };

  // A note of a chart. The last five members are the judging's.
  struct PreprocessedNote {
    static constexpr float kNotYet = -1.0f;
    static constexpr int kNoLink = -1;

    float EndTime() const { return m_fTime + m_fDuration; }
    bool IsHeld() const { return m_fDuration > 0.0f; }

    int m_iIndex = 0;
    float m_fTime = 0.0f;
    uint8_t m_uTrack = 0;
    uint8_t m_uChannel = 0;
    uint8_t m_uNote = 0;
    uint8_t m_uVelocity = 0;
    int m_iValue1 = 0;
    int m_iValue2 = 0;
    float m_fDuration = 0.0f;
    float m_fHitDelta = kNotYet;  // Positive when pressed early.
    int m_iLink = kNoLink;
    bool m_bJudged = false;
    bool m_bReleased = false;  // Missed, or let go at the wrong time.
    float m_fReleaseTime = kNotYet;
  };

  struct PreprocessedTempo {
    float m_fTime = 0.0f;
    uint8_t m_uTrack = 0;
    int m_iMsPerQuarter = 0;
  };

  // Reads the whole file into the active heap. One that cannot be read is reported and is empty.
  int LoadMidiFile(const char* name);
  // Fills both tables whole and gives the number of notes, which are in the order of their ends.
  int PreprocessingParse(std::span<PreprocessedNote, kMaxNotes> notes,
                         std::span<PreprocessedTempo, kMAX_TempoChanges> tempos);
  // In seconds; 0 for a note that was not read.
  float GetPrepNoteLength(int index) const;
  // Hook for listing the notes that were read.
  void PrintPreproNoteData() const {}

  // Playing a loaded file step by step: Init, PleaseGiveMe, ParseTillStart, then Play.
  void Init();
  void PleaseGiveMe(MIDIEVENT kind) { m_bRequested[kind] = true; }
  void ResetEventRequests() { m_bRequested = {}; }
  void ParseTillStart();
  // Advances to `time` and gives the number of requested events on the way.
  int Play(float time);

  // C3 is 60. E# and B# give -1.
  static constexpr int NoteToNum(char letter, char accidental, int octave) {
    constexpr int kSemitonesFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    const bool sharp = accidental == '#';
    if (sharp && (letter == 'E' || letter == 'B')) return -1;
    const int semitone = letter >= 'A' && letter <= 'G' ? kSemitonesFromA[letter - 'A'] : -1;
    return semitone + (octave + 2) * 12 + (sharp ? 1 : 0);
  }
  static void NoteToString(int note, std::span<char> out);
  static void EventToString(int kind, std::span<char> out);

  // A developer's switch: prints every requested event as it is read.
  bool m_bPrintEvents = false;

 private:
  static constexpr int kMaxTracks = 16;
  static constexpr int kMaxEventsPerStep = 63;
  static constexpr int kMaxSoundingNotes = 8;
  static constexpr int kDefaultMicrosecondsPerQuarter = 500000;

  enum class State { kChunkHeader, kEventDue, kDeltaTime, kEndOfFile };

  struct QueuedEvent {
    int number = 0;
    float time = 0.0f;
    uint8_t track = 0;
    MIDIEVENT kind = NOTEON;
    uint8_t channel = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    int value1 = 0;
    int value2 = 0;
  };

  // A read position that cannot leave its chunk: past the end it reads zeros and says so.
  class Cursor {
   public:
    Cursor() = default;
    explicit Cursor(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    uint8_t Peek() const { return Remaining() > 0 ? m_bytes[m_iPos] : 0; }
    uint8_t ReadByte();
    uint32_t ReadBigEndian(int size);
    uint32_t ReadVarLen();
    // The next `size` bytes, or as many as there are.
    Cursor Take(size_t size);
    const uint8_t* Position() const { return m_bytes.data() + m_iPos; }
    size_t Remaining() const { return m_bytes.size() - m_iPos; }
    bool Overran() const { return m_bOverran; }

   private:
    std::span<const uint8_t> m_bytes;
    size_t m_iPos = 0;
    bool m_bOverran = false;
  };

  struct Track {
    bool IsPlaying() const {
      return m_TrackState == State::kEventDue || m_TrackState == State::kDeltaTime;
    }
    uint32_t GetVarTrackNum() { return m_TrackPos.ReadVarLen(); }

    Cursor m_TrackPos;
    State m_TrackState = State::kEndOfFile;
    int64_t m_TrackTick = 0;        // Of the next event.
    float m_TrackCountdown = 0.0f;  // To the next event, in thousandths of a tick.
    uint8_t m_TrackRunningStatus = 0;
  };

  struct PendingNote {
    QueuedEvent noteOn;
    bool sounding = false;
  };

  void ReadChunk();
  void FindTracks(int wanted);
  bool CheckHeader();
  void Parse();
  Track* EarliestTrack();
  float MillisecondsPerTick() const;
  void ReadDeltaTime(Track& track);
  void ReadEvent(Track& track);
  void ReadChannelEvent(Track& track);
  void ReadMetaEvent(Track& track);
  void AddEvent(const Track& track, QueuedEvent event);
  static void PrintEvent(const QueuedEvent& event);

  void PreprocessingParse();
  void ClearPreprocessor();
  void AddPrepEvent(const QueuedEvent& event);
  void StartNote(const QueuedEvent& noteOn);
  void EndNote(const QueuedEvent& noteOff);
  void AddPrepNote(const QueuedEvent& noteOn, float length);

  bool m_bPreprocessing = false;
  float m_fTime = 0.0f;
  float m_fPrevTime = 0.0f;
  float m_fDeltaTime = 0.0f;
  // One clock for all tracks, since one tempo map times them all.
  float m_fEventTime = 0.0f;
  int64_t m_iEventTick = 0;
  int m_iMicrosecondsPerQuarter = kDefaultMicrosecondsPerQuarter;

  std::array<bool, kNumEventKinds> m_bRequested = {};
  std::array<QueuedEvent, kMaxEventsPerStep> m_Events;
  int m_nEvents = 0;
  int m_nEventIndex = 0;

  char m_Name[64] = {};
  const uint8_t* m_pData = nullptr;
  size_t m_iDataSize = 0;

  State m_iState = State::kChunkHeader;  // Of the search for tracks.
  size_t m_iChunkPos = 0;  // The next chunk's header. Beyond the end when the file is cut short.
  uint32_t m_ChunkId = 0;
  uint32_t m_iChunkSize = 0;
  int16_t m_sFormat = 0;
  int16_t m_sDivision = 0;  // Ticks per quarter note.
  int m_nTracks = 0;        // As the header has it.
  int m_nTracksFound = 0;
  std::array<Track, kMaxTracks> m_Tracks;

  // Of the event that is being read.
  uint32_t m_iDelta = 0;
  uint8_t m_iStatus = 0;
  uint8_t m_iMetaType = 0;

  std::array<PreprocessedNote, kMaxNotes> m_PrepNotes;
  int m_nPrepNotes = 0;
  std::array<PreprocessedTempo, kMAX_TempoChanges> m_PrepTempos;
  int m_nTempoChanges = 0;
  std::array<PendingNote, kMaxSoundingNotes> m_PendingNotes;
  int m_nPendingNotes = 0;
};

}  // namespace GLMRMidi
