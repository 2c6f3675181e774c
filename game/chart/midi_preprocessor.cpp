// Playing a whole file at once, and pairing its note-ons and note-offs into notes with a length.
#include <algorithm>

#include "engine/debug/assert.h"
#include "game/chart/midi.h"

namespace GLMRMidi {
namespace {

// Play runs from 0 up to 499 in steps of one, so this bounds how far into a file the parse can
// reach.
constexpr int kPreprocessingSeconds = 500;

}  // namespace

int Midi::PreprocessingParse(std::span<PreprocessedNote, kMaxNotes> notes,
                             std::span<PreprocessedTempo, kMAX_TempoChanges> tempos) {
  PreprocessingParse();
  std::ranges::copy(m_PrepNotes, notes.begin());

  QOR_ASSERT(m_nTempoChanges > 0);
  std::ranges::copy(m_PrepTempos, tempos.begin());
  // TakeTempoChange takes a time of zero or less as the end of the list, so -1 keeps the metronome
  // out of these slots.
  for (int i = m_nTempoChanges + 1; i < kMAX_TempoChanges; ++i) tempos[i].m_fTime = -1.0f;
  return m_nPrepNotes;
}

void Midi::PreprocessingParse() {
  Init();
  ClearPreprocessor();
  m_bPreprocessing = true;
  for (MIDIEVENT kind : {NOTEON, TEMPO_, TRKEND}) PleaseGiveMe(kind);
  ParseTillStart();
  for (int second = 0; second < kPreprocessingSeconds; ++second) Play(static_cast<float>(second));
  m_bPreprocessing = false;
}

// An index outside the stored notes gives a length of zero, so callers need not check the range
// first.
float Midi::GetPrepNoteLength(int index) const {
  return index >= 0 && index < m_nPrepNotes ? m_PrepNotes[index].m_fDuration : 0.0f;
}

// The pending slots must be emptied along with their count: a slot left sounding would make
// StartNote ignore the next note-on with that number.
void Midi::ClearPreprocessor() {
  m_nPrepNotes = m_nTempoChanges = m_nPendingNotes = 0;
  m_PrepNotes.fill({});
  m_PrepTempos.fill({});
  m_PendingNotes.fill({});
}

void Midi::AddPrepEvent(const QueuedEvent& event) {
  if (event.kind == NOTEON) {
    StartNote(event);
  } else if (event.kind == NOTOFF) {
    // The assertion is also the guard: once the tempo table is full, further changes are dropped.
    EndNote(event);
  } else if (event.kind == TEMPO_ && QOR_ASSERT(m_nTempoChanges < kMAX_TempoChanges)) {
    m_PrepTempos[m_nTempoChanges++] = {event.time, event.track, event.value1};
  }
}

// Notes are told apart by their number alone, whatever their channel or track.
void Midi::StartNote(const QueuedEvent& noteOn) {
  // m_nPendingNotes equals the number of sounding slots, so getting past this line means that the
  // search below will find a free one.
  if (m_nPendingNotes == kMaxSoundingNotes) return;
  for (const PendingNote& pending : m_PendingNotes) {
    // A repeated note-on keeps the first start. Note 60 on at 1.0 and 1.5, then off at 2.0,
    // becomes one note at 1.0 with length 1.0.
    if (pending.sounding && pending.noteOn.data1 == noteOn.data1) return;
  }
  *std::ranges::find(m_PendingNotes, false, &PendingNote::sounding) = {noteOn, true};
  ++m_nPendingNotes;
}

void Midi::EndNote(const QueuedEvent& noteOff) {
  for (PendingNote& pending : m_PendingNotes) {
    if (!pending.sounding || pending.noteOn.data1 != noteOff.data1) continue;
    AddPrepNote(pending.noteOn, noteOff.time - pending.noteOn.time);
    pending.sounding = false;
    --m_nPendingNotes;
  }
}

void Midi::AddPrepNote(const QueuedEvent& noteOn, float length) {
  if (m_nPrepNotes == kMaxNotes) return;
  m_PrepNotes[m_nPrepNotes] = {.m_iIndex = m_nPrepNotes,
                               .m_fTime = noteOn.time,
                               .m_uTrack = noteOn.track,
                               .m_uChannel = noteOn.channel,
                               .m_uNote = noteOn.data1,
                               .m_uVelocity = noteOn.data2,
                               .m_iValue1 = noteOn.value1,
                               .m_iValue2 = noteOn.value2,
                               .m_fDuration = length};
  ++m_nPrepNotes;
}

}  // namespace GLMRMidi
