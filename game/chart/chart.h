// One player's step chart: the notes of a MIDI file, sorted and classified, with what has become
// of each and where it stands on its lane.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "engine/math/math.h"
#include "game/chart/midi.h"
#include "game/chart/notes.h"

namespace GLMRGame {

class GLMRDance {
 public:
  using Tempo = GLMRMidi::Midi::PreprocessedTempo;
  template <typename T>
  using PerNote = std::array<T, GLMRMidi::kMaxNotes>;

  void Init() { Clear(); }
  void Clear();
  // Forgets the judging and keeps the notes, for another go.
  void Reset();
  void GetStepDataFromMidi(const char* name, GLMRMidi::Midi* midi);

  const Tempo& GetTempo(int iTempo) const;
  // Seconds, and never 0.
  float BeatLength(int iTempo) const;

  std::span<Note> AllNotes() { return std::span(m_Notes).first(m_nNotes); }
  // From m_iFirstNote to m_iLastNote.
  std::span<Note> NotesInPlay();
  // Null for a note that is not linked.
  const Note* PartnerOf(const Note& note) const;

  PerNote<Note> m_Notes;
  // The arrow, and the end of a held step. A size holds the scale in x and the opacity in y.
  PerNote<qorMath::vector3> m_HeadPos;
  PerNote<qorMath::vector3> m_TailPos;
  PerNote<bool> m_bHit = {};
  PerNote<bool> m_bMissed = {};
  PerNote<bool> m_bReleaseGood = {};
  PerNote<bool> m_bReleaseBad = {};  // Also set by a miss.
  PerNote<qorMath::vector3> m_HeadSize;
  PerNote<qorMath::vector3> m_TailSize;
  std::array<Tempo, GLMRMidi::kMAX_TempoChanges> m_Tempos;

  int m_nNotes = 0;
  int m_nLinks = 0;
  int m_nFlairs = 0;
  // The training room narrows these three to the section it practises.
  int m_iFirstNote = 0;
  int m_iLastNote = 0;        // The last step or gesture to start.
  int m_iLastEndingNote = 0;  // The last to end.

  // A developer's switch: lists the notes as they are read.
  bool m_bPrintNotes = false;

 private:
  static void ClearDanceStep(Note& note);
  static void ResetDanceStep(Note& note);
  static void QSortDanceData(Note* notes, int first, int last);
  static void swap(Note* notes, int a, int b) { std::swap(notes[a], notes[b]); }

  void AnalysisDanceData();
  void ClassifyNotes();
  void Link(Note& note);
  void FindLastNotes();
};

}  // namespace GLMRGame
