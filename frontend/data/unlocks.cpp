/*
 * Keeps two lists of couples' code names, unlocked and completed, and answers questions about
 * couples and songs from them. Names are only ever added here, and a configuration switch
 * overrides both lists without changing them. The free functions walk the couples in database
 * order, which decides who is unlocked next.
 */
#include "frontend/data/unlocks.h"

#include <algorithm>
#include <cstring>

#include "engine/script/config.h"
#include "engine/script/lua_wrapper.h"

namespace Frontend {

bool PairNameList::Contains(const PairData& pair) const {
  return std::ranges::any_of(m_names,
                             [&](const char* name) { return std::strcmp(name, pair.m_code) == 0; });
}

void PairNameList::Add(const PairData& pair) {
  // A couple already listed takes no second slot, so UnlockStarters can run again without filling
  // the list.
  if (Contains(pair)) return;
  int i = 0;
  while (i < PairData::MAX_PAIRS && m_names[i][0] != '\0') ++i;
  // A couple's code always fits a slot; the rest of the slot is filled with zeros.
  static_assert(sizeof pair.m_code == sizeof m_names[0]);
  if (QOR_ASSERT(i < PairData::MAX_PAIRS)) std::strncpy(m_names[i], pair.m_code, sizeof m_names[i]);
}

ProfileUnlocks::ProfileUnlocks(const FEData& data) {
  LuaWrapper config;
  ReadConfig(config);
  // Tests that the global exists, not what its value is.
  m_everybodyUnlocked = config.GlobalExists("EverybodyUnlocked");
  UnlockStarters(data);
}

void ProfileUnlocks::UnlockStarters(const FEData& data) {
  for (const PairData* pair : data.m_pairs.Starters()) UnlockPair(*pair);
}

bool ProfileUnlocks::PairUnlocked(const PairData& pair) const {
  // The two words are the first and last members, so a write that strays over either end shows up
  // here.
  QOR_ASSERT_TEXT(m_magic1 == kMagic1 && m_magic2 == kMagic2,
                  "m_magic1==0xcafebabe && m_magic2==0xdeadbeef");
  return m_everybodyUnlocked || m_unlocked.Contains(pair);
}

bool ProfileUnlocks::PairCompleted(const PairData& pair) const {
  return m_everybodyUnlocked || m_completed.Contains(pair);
}

bool ProfileUnlocks::SongUnlocked(const PairSongDB& pairSongs, const SongData& song) const {
  const PairData* pair = pairSongs.PairFor(song);
  return !pair || PairUnlocked(*pair);
}

bool EverybodyCompleted(const ProfileUnlocks& unlocks, const PairDB& pairs) {
  // Looks for a couple not yet completed; an empty database therefore counts as completed.
  return !pairs.Find([&](const PairData& pair) { return !unlocks.PairCompleted(pair); });
}

const PairData* UnlockAnother(ProfileUnlocks& unlocks, const PairDB& pairs) {
  // With everybody unlocked by the configuration this finds no one, and nothing is added.
  const PairData* next =
      pairs.Find([&](const PairData& pair) { return !unlocks.PairUnlocked(pair); });
  if (next) unlocks.UnlockPair(*next);
  return next;
}

}  // namespace Frontend
