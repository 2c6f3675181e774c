/*
 * Loads the dancers, then joins them by code into couples that point at the dancers' records
 * instead of copying them. The character database must therefore be complete before PairDB is
 * built, and must live as long as it does.
 */
#include "frontend/data/people.h"

#include <cstring>

#include "engine/util/text.h"
#include "frontend/data/data_file.h"

namespace Frontend {
namespace {

// Never gives null, so the names can go straight into the formatting of a couple's name.
const char* CopyOrEmpty(LuaWrapper& lua, const char* key) {
  const char* copy = lua.NewCopyStringField(key);
  return copy ? copy : "";
}

const CharacterData* LoadCharacter(LuaWrapper& lua) {
  const char* codeName = lua.NewCopyStringField("codeName");
  // The code is what couples refer to, so a dancer without one is not built.
  if (!QOR_ASSERT(codeName)) return nullptr;
  return new CharacterData{
      .m_code = codeName,
      .m_shortName = CopyOrEmpty(lua, "shortName"),
      .m_fullName = CopyOrEmpty(lua, "fullName"),
      .m_male = lua.GetNumberField("male") != 0.0f,
      .m_celebrity = lua.GetNumberField("celebrity") != 0.0f,
  };
}

}  // namespace

CharacterDB::CharacterDB() {
  DataFile file("People.lua", "Characters");
  Reserve(file.TableSize());
  file.ForEachElement([&] { Append(LoadCharacter(file)); });
}

const CharacterData* CharacterDB::Get(const char* code) const {
  return Find([&](const CharacterData& dancer) { return std::strcmp(dancer.m_code, code) == 0; });
}

PairData::PairData(const CharacterData& celebrity, const CharacterData& professional)
    : m_celeb(&celebrity), m_pro(&professional) {
  FormatText(m_name, "%s & %s", celebrity.m_shortName, professional.m_shortName);
  FormatText(m_code, "%s+%s", celebrity.m_code, professional.m_code);
  SanityCheck(*this);
}

// Male and Female choose by the celebrity's sex alone: with two women, Male gives the professional
// and the first check fails on her. A failed check does not keep the couple out of the database.
void SanityCheck(const PairData& pair) {
  const CharacterData& m = pair.Male();
  const CharacterData& f = pair.Female();
  QOR_ASSERT(m.IsMale() && f.IsFemale() && !m.IsFemale() && !f.IsMale());
  QOR_ASSERT(m.IsCelebrity() xor f.IsCelebrity());
  QOR_ASSERT(m.IsPro() xor f.IsPro());
}

PairDB::PairDB(const CharacterDB& characters) {
  DataFile file("Pairings.lua", "Pairs");
  Reserve(file.TableSize());
  // Every couple may be a starter, so the second list gets the same room. Both point at the same
  // records.
  m_starters.Reserve(file.TableSize());
  file.ForEachElement([&] {
    const auto* celebData = file.Resolve(characters, file.GetStringField("celebrity"), "celebData");
    const auto* proData = file.Resolve(characters, file.GetStringField("pro"), "proData");
    // Both codes are looked up before this test, so a couple with two unknown dancers gets two
    // reports.
    if (!celebData || !proData) return;
    const PairData* pair = new PairData(*celebData, *proData);
    Append(pair);
    if (file.GetBooleanField("starter")) m_starters.Append(pair);
  });
}

const PairData* PairDB::Get(const char* code) const {
  return Find([&](const PairData& pair) { return std::strcmp(pair.m_code, code) == 0; });
}

const PairData* PairDB::PairFor(const CharacterData& dancer) const {
  return Find(
      [&](const PairData& pair) { return pair.m_celeb == &dancer || pair.m_pro == &dancer; });
}

}  // namespace Frontend
