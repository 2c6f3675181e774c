/*
 * Builds the song list from two scripts, one that describes the songs and one that turns text ids
 * into numbers for the language table. Each entry of the first becomes one heap record, filled
 * field by field while its table is the current one in the Lua wrapper. Nested tables are pushed,
 * read and popped again, so every loader leaves the wrapper as it found it. Lookups by code and by
 * segment then work on the finished records.
 */
#include "frontend/data/songs.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/math/math.h"
#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/data/data_file.h"

namespace Frontend {
namespace {

using Segment = SongData::Segment;

// In the order of SongData::m_midi.
constexpr const char* kChartKeys[] = {"midi_A_M", "midi_A_F", "midi_P_M", "midi_P_F"};

// A null fallback makes the field mandatory: its absence asserts and gives null, which the caller
// has to handle.
const char* StringField(LuaWrapper& lua, const char* key, const char* fallback) {
  const char* value = lua.NewCopyStringField(key);
  if (!value) value = fallback;
  QOR_ASSERT(value);
  return value;
}

// Needs m_code, from which it forms the id: a code of X is looked up as SONGS_kX. A number of 0
// counts as missing.
void LoadTitle(SongData& song, LuaWrapper& stringIds) {
  char key[128];
  FormatText(key, "SONGS_k%s", song.m_code);
  song.mNameKey = qorMath::ToInt(stringIds.GetNumberField(key));
  QOR_ASSERT_TEXT(song.mNameKey, "s -> mNameKey");
  song.m_name = Language::GetString(song.mNameKey);
  QOR_ASSERT_TEXT(song.m_name, "s -> m_name");
}

void LoadCharts(SongData& song, LuaWrapper& lua) {
  // Each chart falls back to the song's common one, and that to a fixed name, so no slot of m_midi
  // stays null.
  const char* common = StringField(lua, "midi", "ChaCha01");
  std::ranges::transform(kChartKeys, song.m_midi,
                         [&](const char* key) { return StringField(lua, key, common); });
}

void LoadScores(SongData& song, LuaWrapper& lua) {
  QOR_ASSERT_TEXT(
      lua.FieldExists("RequiredScorePro") && lua.FieldExists("RequiredScoreAmateur"),
      R"(lua.FieldExists ("RequiredScorePro") && lua.FieldExists ("RequiredScoreAmateur"))");
  song.m_requiredScorePro = qorMath::ToInt(lua.GetNumberField("RequiredScorePro"));
  song.m_requiredScoreAmateur = qorMath::ToInt(lua.GetNumberField("RequiredScoreAmateur"));

  if (!QOR_ASSERT_TEXT(lua.PushTableField("HighScoresWII"),
                       "lua.FieldExists (strBufferHighScores)")) {
    return;
  }
  constexpr int kCount = SongData::km_iNumHighScores;
  QOR_ASSERT_TEXT(lua.TableSize() == kCount, "(lua.TableSize ()) == s->km_iNumHighScores");
  // The file lists the best first.
  for (int i = 1; i <= kCount; ++i) {
    // Turns the order round, since the array keeps the lowest first: entry 1 goes to slot 2 and
    // entry 3 to slot 0.
    song.m_highScores[kCount - i] = qorMath::ToInt(lua.GetNumberArrayField(i));
  }
  lua.Pop();
}

// A segment's bound is a time, or the one word that stands for `wordValue`.
float SegmentBound(LuaWrapper& lua, int index, const char* word, float wordValue) {
  // A number such as 12.5 is taken as it is. As the second bound, END gives -1, and text that is
  // not the expected word gives 0.
  if (lua.ArrayFieldIsNum(index)) return lua.GetNumberArrayField(index);
  const char* text = lua.GetStringArrayField(index);
  return text && std::strcmp(text, word) == 0 ? wordValue : 0.0f;
}

// Gives whether the list exists.
bool LoadSegmentList(std::span<Segment> segments, LuaWrapper& lua, const char* key) {
  // Only a push that succeeds may be popped, so this return comes before any Pop.
  if (!lua.PushTableField(key)) return false;
  const int count = static_cast<int>(segments.size());
  QOR_ASSERT_TEXT(lua.TableSize() == count, "(unsigned)(lua.TableSize())==numSegments");
  for (int i = 0; i < count; ++i) {
    if (!lua.PushTableIndex(i)) continue;
    segments[i] = {SegmentBound(lua, 1, "START", 0.0f),
                   SegmentBound(lua, 2, "END", SongData::kEndOfSong)};
    lua.Pop();
  }
  lua.Pop();
  return true;
}

void LoadSegments(SongData& song, LuaWrapper& lua) {
  if (!lua.PushTableField("segments")) return;
  // Has to come before the amateur list, which is copied from this one when the song has none of
  // its own.
  LoadSegmentList(song.m_proSegments, lua, "ProSegments");
  if (!LoadSegmentList(song.m_amateurSegments, lua, "AmSegments")) {
    std::ranges::copy(song.m_proSegments, song.m_amateurSegments);
  }
  lua.Pop();
}

// Gives null for an entry without a code name; Append then leaves it out, and the other songs
// still load.
const SongData* LoadSongData(LuaWrapper& lua, LuaWrapper& stringIds) {
  const char* code = StringField(lua, "codeName", nullptr);
  SongData* song = code ? new SongData : nullptr;
  if (!song) return nullptr;
  // The size counts the terminator, so 31 characters are the most; a longer code is reported but
  // the song is still loaded.
  if (std::strlen(code) >= SongData::kCodeSize) QOR_REPORT("Song code too long: %s", code);

  song->m_code = code;
  song->m_video = StringField(lua, "video_wii", "chacha01a");
  LoadTitle(*song, stringIds);
  LoadCharts(*song, lua);
  song->m_start = lua.GetNumberField("start");
  LoadScores(*song, lua);
  song->m_placeholder = lua.GetBooleanField("placeholder");
  LoadSegments(*song, lua);
  return song;
}

Segment SegmentOf(const SongData& song, bool professional, unsigned seg) {
  // A bad index asserts and gives a segment from 0 to 0 instead of reading past the arrays.
  if (!QOR_ASSERT_TEXT(seg < SongData::NUM_SEGMENTS, "seg < NUM_SEGMENTS")) return {};
  return professional ? song.m_proSegments[seg] : song.m_amateurSegments[seg];
}

}  // namespace

float SongData::SegmentStart(bool professional, unsigned seg) const {
  return SegmentOf(*this, professional, seg).start;
}

float SongData::SegmentEnd(bool professional, unsigned seg) const {
  return SegmentOf(*this, professional, seg).end;
}

SongDB::SongDB(const char* filename) {
  if (filename) LoadFrom(filename);
}

void SongDB::LoadFrom(const char* filename) {
  if (!QOR_ASSERT(filename)) return;
  DataFile file(filename, "Songs");
  DataFile stringIds("strings/TextEnum/LanguageStrings.lua", "String");
  QOR_ASSERT_TEXT(file.TableSize() <= SongData::MAX_SONGS, "m_num <= SongData::MAX_SONGS");
  // Must precede the loop, because Append refuses records beyond the reserved capacity.
  Reserve(file.TableSize());
  file.ForEachElement([&] { Append(LoadSongData(file, stringIds)); });
}

const SongData* SongDB::Get(const char* target) const {
  if (!QOR_ASSERT(target)) return nullptr;
  return Find([&](const SongData& song) { return std::strcmp(song.m_code, target) == 0; });
}

}  // namespace Frontend
