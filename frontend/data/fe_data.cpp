/*
 * Builds the content databases by walking Lua tables and linking their records by pointer. Codes
 * are resolved to records once, while loading, so a later search by couple compares addresses and
 * works only with records from these same databases. An element whose couple or style is unknown
 * is reported and left out.
 */
#include "frontend/data/fe_data.h"

#include <cstring>

#include "frontend/data/data_file.h"

namespace Frontend {
namespace {

// A style without a name gets an empty one, but one without a code could not be looked up and
// gives null.
const StyleData* LoadStyle(LuaWrapper& lua) {
  const char* name = lua.NewCopyStringField("name");
  const char* code = lua.NewCopyStringField("code");
  if (!QOR_ASSERT(name)) name = "";
  if (!QOR_ASSERT(code)) return nullptr;
  return new StyleData{code, name};
}

// Appends the songs that the element's `songs` names.
void LoadSongList(RecordList<SongData>& list, DataFile& file, const SongDB& songs) {
  if (!file.PushTableField("songs")) return;
  // GetStringArrayField is given positions that count from 1, so three songs are read as 1, 2 and
  // 3.
  for (int i = 1; i <= file.TableSize(); ++i) {
    const char* songName = file.GetStringArrayField(i);
    if (QOR_ASSERT(songName)) list.Append(file.Resolve(songs, songName, "song"));
  }
  // Takes the songs table off again, so that later field reads go to the element itself.
  file.Pop();
}

}  // namespace

StyleDB::StyleDB() {
  DataFile file("Styles.lua", "Styles");
  Reserve(file.TableSize());
  file.ForEachElement([&] { Append(LoadStyle(file)); });
}

const StyleData* StyleDB::Get(const char* target) const {
  if (!QOR_ASSERT(target)) return nullptr;
  return Find([&](const StyleData& style) { return std::strcmp(style.m_code, target) == 0; });
}

PairSongDB::PairSongDB(const PairDB& pairs, const SongDB& songs) : m_pairs(pairs) {
  DataFile file("PairSongs.lua", "PairSongs");
  Reserve(file.TableSize());
  file.ForEachElement([&] {
    const char* pairName = file.GetStringField("pair");
    const PairData* pair = QOR_ASSERT(pairName) ? file.Resolve(pairs, pairName, "pair") : nullptr;
    PairSongs* list = pair ? new PairSongs(*pair) : nullptr;
    if (!list) return;
    LoadSongList(*list, file, songs);
    Append(list);
  });
}

const PairSongs* PairSongDB::SongsFor(const PairData& pair) const {
  // Compares addresses, so a copy of a PairData finds nothing.
  return Find([&](const PairSongs& list) { return list.m_pair == &pair; });
}

const PairSongs* PairSongDB::SongsFor(const char* pairCode) const {
  const PairData* pair = m_pairs.Get(pairCode);
  return pair ? SongsFor(*pair) : nullptr;
}

const PairData* PairSongDB::PairFor(const SongData& song) const {
  const PairSongs* owner = Find([&](const PairSongs& list) { return list.Contains(song); });
  return owner ? owner->m_pair : nullptr;
}

StyleSongsDB::StyleSongsDB(const StyleDB& styles, const SongDB& songs) {
  DataFile file("StyleSongs.lua", "StyleSongs");
  Reserve(file.TableSize());
  file.ForEachElement([&] {
    const char* styleName = file.GetStringField("style");
    const auto* style = QOR_ASSERT(styleName) ? file.Resolve(styles, styleName, "style") : nullptr;
    StyleSongs* list = style ? new StyleSongs(*style, file.GetSizeOfTableField("songs")) : nullptr;
    if (!list) return;
    LoadSongList(*list, file, songs);
    Append(list);
  });
  // Needs the finished lists, since StyleOf searches them. A song without a style is reported but
  // not removed.
  AssertAllSongsHaveStyles(songs);
}

void StyleSongsDB::AssertAllSongsHaveStyles(const SongDB& songs) const {
  for (const SongData* song : songs) {
    if (!StyleOf(*song)) QOR_REPORT("StyleSongs.lua: no style for \"%s\"", song->m_code);
  }
}

const StyleData* StyleSongsDB::StyleOf(const SongData& song) const {
  const StyleSongs* owner = Find([&](const StyleSongs& list) { return list.Contains(song); });
  return owner ? owner->m_style : nullptr;
}

// Members are built in the order the struct declares them, which must keep characters before
// couples, and couples, songs and styles before the lists that refer to them.
FEData::FEData()
    : m_songs("Songs.lua"),
      m_trainingSongs("TrainingSongs.lua"),
      m_pairs(m_characters),
      m_pairSongs(m_pairs, m_songs),
      m_styleSongs(m_styles, m_songs) {}

}  // namespace Frontend
