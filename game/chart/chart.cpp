/*
 * Builds a player's step chart from a MIDI file, and clears or rewinds it. GetStepDataFromMidi
 * empties the chart, takes notes and tempos from the parser, then has AnalysisDanceData sort the
 * notes by start time, number them, classify and link them, and find where the chart ends. Links
 * and the last-note fields are indices into the sorted table, so nothing may reorder m_Notes
 * afterwards. Reset puts back the state of play and leaves notes and links alone.
 */
#include "game/chart/chart.h"

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"

namespace GLMRGame {
namespace {

using GLMRMidi::kMAX_TempoChanges;
using GLMRMidi::kMaxNotes;

// A chart's author takes a note out by giving it one of these velocities.
constexpr bool IsDroppedVelocity(uint8_t velocity) { return velocity == 10 || velocity == 40; }
// NoteToNum gives -60 here, which wraps to 196 in a uint8_t, above 127, the highest note MIDI has.
constexpr auto kDroppedNote = static_cast<uint8_t>(GLMRMidi::Midi::NoteToNum('C', ' ', -7));

// A note shorter than nine tenths of a beat is a tap.
constexpr float kTapSecondsPerBeatMs = 0.0009f;
constexpr int kDefaultMsPerQuarter = 500;

}  // namespace

void GLMRDance::Clear() {
  m_nNotes = m_nLinks = m_nFlairs = 0;
  m_iLastNote = m_iLastEndingNote = 0;
  for (Note& note : m_Notes) ClearDanceStep(note);
  Reset();
}

void GLMRDance::Reset() {
  m_iFirstNote = 0;
  for (Note& note : m_Notes) ResetDanceStep(note);
  for (auto* flags : {&m_bHit, &m_bMissed, &m_bReleaseGood, &m_bReleaseBad}) flags->fill(false);
  for (auto* cache : {&m_HeadPos, &m_TailPos, &m_HeadSize, &m_TailSize}) {
    cache->fill({1.0f, 1.0f, 1.0f});
  }
}

void GLMRDance::ClearDanceStep(Note& note) {
  note = {.m_iIndex = -1, .m_fTime = -1.0f, .m_fDuration = -1.0f};
}

void GLMRDance::ResetDanceStep(Note& note) {
  note.m_bJudged = note.m_bReleased = false;
  note.m_fHitDelta = note.m_fReleaseTime = Note::kNotYet;
}

void GLMRDance::GetStepDataFromMidi(const char* name, GLMRMidi::Midi* midi) {
  Clear();
  midi->LoadMidiFile(name);
  m_nNotes = midi->PreprocessingParse(m_Notes, m_Tempos);
  if (m_bPrintNotes) midi->PrintPreproNoteData();
  // A fallback that stands if FindLastNotes meets no step or gesture. With 3 notes it is 3, one
  // past the last, which NotesInPlay cuts back to the count.
  m_iLastNote = std::min(m_nNotes, kMaxNotes - 1);
  AnalysisDanceData();
}

const GLMRDance::Tempo& GLMRDance::GetTempo(int iTempo) const {
  QOR_ASSERT_TEXT(iTempo < kMAX_TempoChanges, "iTempo < max_TempoChanges");
  return m_Tempos[std::clamp(iTempo, 0, kMAX_TempoChanges - 1)];
}

float GLMRDance::BeatLength(int iTempo) const {
  const int milliseconds = GetTempo(iTempo).m_iMsPerQuarter;
  return 0.001f * static_cast<float>(milliseconds > 0 ? milliseconds : kDefaultMsPerQuarter);
}

std::span<Note> GLMRDance::NotesInPlay() {
  const int end = std::min(m_iLastNote + 1, m_nNotes);
  return AllNotes().first(end).subspan(std::min(m_iFirstNote, end));
}

const Note* GLMRDance::PartnerOf(const Note& note) const {
  return note.m_iLink == Note::kNoLink ? nullptr : &m_Notes[note.m_iLink];
}

void GLMRDance::AnalysisDanceData() {
  QSortDanceData(m_Notes.data(), 0, m_nNotes - 1);
  for (int i = 0; i < kMaxNotes; ++i) m_Notes[i].m_iIndex = i;
  ClassifyNotes();
  FindLastNotes();
}

// Not std::sort: the order in which notes of one time end up decides which of them are linked, and
// that must not depend on the library.
void GLMRDance::QSortDanceData(Note* notes, int first, int last) {
  if (first >= last) return;
  swap(notes, first, (first + last) / 2);
  int boundary = first;
  // Entries from first + 1 to boundary start before the pivot, which waits at first; those after
  // boundary and before i start with it or later.
  for (int i = first + 1; i <= last; ++i) {
    if (notes[i].m_fTime < notes[first].m_fTime) swap(notes, ++boundary, i);
  }
  swap(notes, first, boundary);
  QSortDanceData(notes, first, boundary - 1);
  QSortDanceData(notes, boundary + 1, last);
}

void GLMRDance::ClassifyNotes() {
  int tempo = 0;
  for (Note& note : AllNotes()) {
    if (tempo + 1 < kMAX_TempoChanges) {
      const Tempo& next = GetTempo(tempo + 1);
      if (next.m_iMsPerQuarter > 0 && note.m_fTime >= next.m_fTime) ++tempo;
    }
    if (IsEndMarker(note)) continue;

    if (IsFlair(note)) ++m_nFlairs;
    if (IsDroppedVelocity(note.m_uVelocity)) note.m_uNote = kDroppedNote;
    const auto beatMs = static_cast<float>(GetTempo(tempo).m_iMsPerQuarter);
    // At 500 ms a beat the limit is 0.0009 * 500 = 0.45 s, so a note of 0.4 s gets duration 0 and
    // IsHeld turns false.
    if (note.m_fDuration < kTapSecondsPerBeatMs * beatMs) note.m_fDuration = 0.0f;
    Link(note);
  }
}

// Only the first other note of the same time is asked, so a third one stays alone.
void GLMRDance::Link(Note& note) {
  for (Note& other : AllNotes()) {
    if (&other == &note || other.m_fTime != note.m_fTime || IsEndMarker(other)) continue;
    // Of notes 4, 5 and 6 at one time, 4 pairs with 5; then 5 and 6 both find 4 taken and return,
    // so the pair counts once.
    if (other.m_iLink == Note::kNoLink) {
      note.m_iLink = other.m_iIndex;
      other.m_iLink = note.m_iIndex;
      ++m_nLinks;
    }
    return;
  }
}

void GLMRDance::FindLastNotes() {
  float latestEnd = 0.0f;
  for (const Note& note : AllNotes()) {
    if (!IsStepOrGesture(note)) continue;
    m_iLastNote = note.m_iIndex;
    // A hold from 10 s to 14 s outlasts a tap at 12 s: the tap is m_iLastNote, the hold
    // m_iLastEndingNote. On equal ends the earlier index stays.
    if (note.EndTime() > latestEnd) {
      latestEnd = note.EndTime();
      m_iLastEndingNote = note.m_iIndex;
    }
  }
}

}  // namespace GLMRGame
