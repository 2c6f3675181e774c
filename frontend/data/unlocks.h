// Which couples are unlocked and completed at one difficulty. Couples are kept by code name, so a
// saved profile survives a change in their order.
#pragma once

#include <cstdint>

#include "frontend/data/fe_data.h"

namespace Frontend {

struct PairNameList {
  bool Contains(const PairData& pair) const;
  void Add(const PairData& pair);

  // An empty name is a free slot.
  char m_names[PairData::MAX_PAIRS][PairData::kNameSize] = {};
};

struct ProfileUnlocks {
  static constexpr uint32_t kMagic1 = 0xcafebabe;
  static constexpr uint32_t kMagic2 = 0xdeadbeef;

  // Starts with the starter couples unlocked.
  explicit ProfileUnlocks(const FEData& data);

  bool PairUnlocked(const PairData& pair) const;
  bool PairCompleted(const PairData& pair) const;
  // A song that no couple dances is always unlocked.
  bool SongUnlocked(const PairSongDB& pairSongs, const SongData& song) const;

  void UnlockStarters(const FEData& data);
  void UnlockPair(const PairData& pair) { m_unlocked.Add(pair); }
  void MarkPairCompleted(const PairData& pair) { m_completed.Add(pair); }

  uint32_t m_magic1 = kMagic1;
  PairNameList m_unlocked;
  PairNameList m_completed;
  bool m_everybodyUnlocked = false;
  uint32_t m_magic2 = kMagic2;
};

bool EverybodyCompleted(const ProfileUnlocks& unlocks, const PairDB& pairs);
// Unlocks the first couple that is still locked and gives it; null when none is.
const PairData* UnlockAnother(ProfileUnlocks& unlocks, const PairDB& pairs);

}  // namespace Frontend
