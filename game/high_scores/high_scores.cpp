#include "game/high_scores/high_scores.h"

#include <algorithm>
#include <cstring>

#include "engine/util/text.h"

namespace HighScores {
namespace {

using Frontend::CharacterData;
using Frontend::ScoreData;
using Frontend::SongData;

// A row keeps as much of a code as fits its field, so a code is compared as far as the field
// holds it; else a code too long for the field would never find its row.
template <size_t kSize>
bool Holds(const char (&field)[kSize], const char* code) {
  return std::strncmp(field, code, kSize - 1) == 0;
}

bool IsFor(const HSEntry& entry, const SongData& song) {
  return Holds(entry.m_songCode, song.m_code);
}

// A row that no song has been seeded into.
bool IsFree(const HSEntry& entry) { return entry.m_songCode[0] == '\0'; }

void Seed(HSEntry& entry, const SongData& song, const CharacterData& dancer) {
  CopyText(entry.m_songCode, song.m_code);
  CopyText(entry.m_characterCode, dancer.m_code);
  for (int k = 0; k < HSEntry::kNumScores; ++k) {
    entry.m_scores[k].m_data.m_score = song.m_highScores[k];
    CopyText(entry.m_scores[k].m_initials, "---");
  }
}

// The lowest record drops out, and those that the new one beats move down a place.
bool Insert(HSEntry& entry, const HSScore& record) {
  HSScore* const lowest = entry.m_scores;
  HSScore* const unbeaten = std::ranges::find_if(entry.m_scores, [&](const HSScore& old) {
    return old.m_data.m_score >= record.m_data.m_score;
  });
  if (unbeaten == lowest) return false;
  *std::copy(lowest + 1, unbeaten, lowest) = record;
  return true;
}

// Calls `seed(song, dancer)` for each song of each couple, in the order in which rows are seeded.
template <class Seeder>
void ForEachCoupleSong(const Frontend::PairDB& pairs, const Frontend::PairSongDB& pairSongs,
                       Seeder seed) {
  for (const Frontend::PairData* pair : pairs) {
    const Frontend::PairSongs* songs = pairSongs.SongsFor(pair->m_code);
    if (!songs) continue;
    const CharacterData& dancer = pair->m_celeb->IsCelebrity() ? *pair->m_celeb : *pair->m_pro;
    for (const SongData* song : *songs) {
      if (!seed(*song, dancer)) return;
    }
  }
}

bool IsPlayer(int player) { return QOR_ASSERT(player >= 0 && player < HSManager::kNumPlayers); }

}  // namespace

HSManager::HSManager(const Frontend::FEData& data) {
  LoadHighScores(&data.m_pairs, &data.m_pairSongs);
}

void HSManager::LoadHighScores(const Frontend::PairDB* pairs,
                               const Frontend::PairSongDB* pairSongs) {
  int row = 0;
  ForEachCoupleSong(*pairs, *pairSongs, [&](const SongData& song, const CharacterData& dancer) {
    if (row == kMaxEntries) return false;
    Seed(m_entries[row++], song, dancer);
    return true;
  });
}

void HSManager::AddMissingSongs(const Frontend::FEData& data) {
  // A song that two couples dance has a row for each, as a new table has.
  const auto seedIfMissing = [&](const SongData& song, const CharacterData& dancer) {
    const auto seeded = [&](const HSEntry& row) {
      return IsFor(row, song) && Holds(row.m_characterCode, dancer.m_code);
    };
    if (std::ranges::any_of(m_entries, seeded)) return true;
    HSEntry* row = std::ranges::find_if(m_entries, IsFree);
    if (row == std::end(m_entries)) return false;
    // The rows of a song are kept alike, so the new one takes the records that the song has.
    const HSEntry* sibling = FindEntry(song);
    Seed(*row, song, dancer);
    if (sibling) std::ranges::copy(sibling->m_scores, row->m_scores);
    return true;
  };
  ForEachCoupleSong(data.m_pairs, data.m_pairSongs, seedIfMissing);
}

const HSEntry* HSManager::FindEntry(const SongData& song) const {
  const HSEntry* entry =
      std::ranges::find_if(m_entries, [&](const HSEntry& row) { return IsFor(row, song); });
  return entry == std::end(m_entries) ? nullptr : entry;
}

bool HSManager::IsNewHighScore(const ScoreData& score, const SongData& song,
                               const CharacterData* /*dancer*/) const {
  const HSEntry* entry = FindEntry(song);
  if (!entry || score.m_score <= song.m_highScores[0]) return false;
  return std::ranges::any_of(
      entry->m_scores, [&](const HSScore& old) { return score.m_score > old.m_data.m_score; });
}

bool HSManager::InsertHighScore(const ScoreData& score, const char* initials, const SongData& song,
                                const CharacterData* /*dancer*/) {
  HSScore record{.m_data = score};
  CopyText(record.m_initials, initials);

  // A song that several couples dance has a row for each, and they are kept alike.
  bool taken = false;
  for (HSEntry& entry : m_entries) {
    if (IsFor(entry, song) && Insert(entry, record)) taken = true;
  }
  if (taken) m_modified = true;
  return taken;
}

HSEntry HSManager::GetTopThree(const SongData& song, const CharacterData* /*dancer*/) const {
  const HSEntry* entry = FindEntry(song);
  return entry ? *entry : m_entries[0];
}

void HSManager::RecordPlayerInitials(int player, const char* initials) {
  if (!IsPlayer(player)) return;
  char padded[kNumInitials + 1] = {};
  CopyText(padded, initials);
  std::copy_n(padded, kNumInitials, m_playerInitials[player]);
  m_initialsRecorded[player] = true;
}

bool HSManager::GetPlayerInitials(int player, char* out) const {
  if (!IsPlayer(player)) return false;
  std::copy_n(m_playerInitials[player], kNumInitials, out);
  return m_initialsRecorded[player];
}

}  // namespace HighScores
