// The songs: what is danced to each, what passes it, and the segments it is practised in.
#pragma once

#include "frontend/data/record_list.h"

namespace Frontend {

struct SongData {
  static constexpr int MAX_SONGS = 40;
  static constexpr int km_iNumHighScores = 3;
  static constexpr unsigned NUM_SEGMENTS = 3;
  static constexpr int kCodeSize = 32;
  // As a segment's end: the end of the song.
  static constexpr float kEndOfSong = -1.0f;

  struct Segment {
    float start = 0.0f;
    float end = 0.0f;
  };

  // The step chart's file name.
  const char* Midi(bool professional, bool male) const {
    return m_midi[(professional ? 2 : 0) + (male ? 0 : 1)];
  }
  // The sum of the three judges' marks that passes.
  int RequiredScore(bool professional) const {
    return professional ? m_requiredScorePro : m_requiredScoreAmateur;
  }
  float SegmentStart(bool professional, unsigned seg) const;
  float SegmentEnd(bool professional, unsigned seg) const;

  const char* m_name = nullptr;
  const char* m_code = nullptr;
  const char* m_video = nullptr;
  int mNameKey = 0;
  float m_start = 0.0f;
  bool m_placeholder = false;
  int m_requiredScoreAmateur = 0;
  int m_requiredScorePro = 0;
  int m_highScores[km_iNumHighScores] = {};  // Lowest first.
  const char* m_midi[4] = {};
  Segment m_proSegments[NUM_SEGMENTS];
  Segment m_amateurSegments[NUM_SEGMENTS];
};

class SongDB : public RecordList<SongData> {
 public:
  // Stays empty without a file name.
  explicit SongDB(const char* filename);

  const SongData* Get(const char* target) const;

 private:
  void LoadFrom(const char* filename);
};

}  // namespace Frontend
