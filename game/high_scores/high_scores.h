// The three best results of every song, with their initials, and the initials that each player
// entered last. The table is part of the saved profile, which is why its sizes are fixed.
#pragma once

#include "frontend/data/fe_data.h"
#include "frontend/data/score_data.h"

namespace HighScores {

inline constexpr int kNumInitials = 3;

struct HSScore {
  Frontend::ScoreData m_data;
  char m_initials[6] = {};
};

struct HSEntry {
  static constexpr int kNumScores = Frontend::SongData::km_iNumHighScores;

  char m_songCode[128] = {};
  char m_characterCode[128] = {};
  HSScore m_scores[kNumScores];  // Lowest first.
};

// Rows are found by the song alone: the dancer that the lookups take plays no part, and may be
// null.
struct HSManager {
  static constexpr int kMaxEntries = 80;
  static constexpr int kNumPlayers = 2;

  explicit HSManager(const Frontend::FEData& data);

  // One row for each song of each couple, seeded with the song's built-in scores.
  void LoadHighScores(const Frontend::PairDB* pairs, const Frontend::PairSongDB* pairSongs);
  // Seeds a free row for each song of each couple that no row is for, and changes no other row.
  // A song that has a row for another couple starts with that row's records, since the rows of a
  // song are kept alike. A table saved while the databases could not all be read lacks songs.
  void AddMissingSongs(const Frontend::FEData& data);

  bool IsNewHighScore(const Frontend::ScoreData& score, const Frontend::SongData& song,
                      const Frontend::CharacterData* dancer) const;
  // Gives whether any row took the score. A tie does not displace.
  bool InsertHighScore(const Frontend::ScoreData& score, const char* initials,
                       const Frontend::SongData& song, const Frontend::CharacterData* dancer);
  // The table's first row for a song that has none.
  HSEntry GetTopThree(const Frontend::SongData& song, const Frontend::CharacterData* dancer) const;

  void RecordPlayerInitials(int player, const char* initials);
  // Writes three characters and no terminator. Gives whether the player has ever entered any.
  bool GetPlayerInitials(int player, char* out) const;

  HSEntry m_entries[kMaxEntries];
  bool m_modified = false;
  bool m_initialsRecorded[kNumPlayers] = {};
  char m_playerInitials[kNumPlayers][7] = {"   ", "   "};

 private:
  const HSEntry* FindEntry(const Frontend::SongData& song) const;
};

}  // namespace HighScores
