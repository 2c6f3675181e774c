// The game's content, read from Lua once at start-up: dancers, couples, songs, dance styles, and
// which songs belong to which couple and style. A lookup gives null when nothing matches.
#pragma once

#include "frontend/data/people.h"
#include "frontend/data/songs.h"

namespace Frontend {

struct StyleData {
  const char* m_code = nullptr;
  const char* m_name = nullptr;
};

class StyleDB : public RecordList<StyleData> {
 public:
  StyleDB();

  const StyleData* Get(const char* target) const;
};

// A couple's songs, in the order of a regular game's rounds.
struct PairSongs : RecordList<SongData> {
  static constexpr int MAX = 10;

  explicit PairSongs(const PairData& pair) : m_pair(&pair) { Reserve(MAX); }

  const PairData* m_pair;
};

class PairSongDB : public RecordList<PairSongs> {
 public:
  PairSongDB(const PairDB& pairs, const SongDB& songs);

  const PairSongs* SongsFor(const PairData& pair) const;
  const PairSongs* SongsFor(const char* pairCode) const;
  // The first couple that dances the song.
  const PairData* PairFor(const SongData& song) const;

 private:
  const PairDB& m_pairs;
};

struct StyleSongs : RecordList<SongData> {
  StyleSongs(const StyleData& style, int capacity) : m_style(&style) { Reserve(capacity); }

  const StyleData* m_style;
};

class StyleSongsDB : public RecordList<StyleSongs> {
 public:
  StyleSongsDB(const StyleDB& styles, const SongDB& songs);

  const StyleData* StyleOf(const SongData& song) const;

 private:
  void AssertAllSongsHaveStyles(const SongDB& songs) const;
};

struct FEData {
  FEData();
  FEData(const FEData&) = delete;
  FEData& operator=(const FEData&) = delete;

  const CharacterDB m_characters;
  const SongDB m_songs;
  // These belong to no couple and no style.
  const SongDB m_trainingSongs;
  const PairDB m_pairs;
  const StyleDB m_styles;
  const PairSongDB m_pairSongs;
  const StyleSongsDB m_styleSongs;
};

}  // namespace Frontend
