// The dancers and the couples they form, from "People.lua" and "Pairings.lua".
#pragma once

#include "frontend/data/record_list.h"

namespace Frontend {

struct CharacterData {
  bool IsMale() const { return m_male; }
  bool IsFemale() const { return !m_male; }
  bool IsCelebrity() const { return m_celebrity; }
  bool IsPro() const { return !m_celebrity; }

  const char* m_code = nullptr;
  const char* m_shortName = nullptr;
  const char* m_fullName = nullptr;
  bool m_male = false;
  bool m_celebrity = false;
};

class CharacterDB : public RecordList<CharacterData> {
 public:
  CharacterDB();

  const CharacterData* Get(const char* code) const;
};

struct PairData {
  // The most couples that a profile can record.
  static constexpr int MAX_PAIRS = 10;
  static constexpr int kNameSize = 32;

  PairData(const CharacterData& celebrity, const CharacterData& professional);

  const CharacterData& Male() const { return m_celeb->IsMale() ? *m_celeb : *m_pro; }
  const CharacterData& Female() const { return m_celeb->IsMale() ? *m_pro : *m_celeb; }

  // Neither is ever null.
  const CharacterData* m_celeb;
  const CharacterData* m_pro;
  char m_name[kNameSize];  // "Celebrity & Professional", by their short names.
  char m_code[kNameSize];  // "celebrity+professional", by their code names.
};

// Reports a couple that is not a man and a woman, one of them a celebrity.
void SanityCheck(const PairData& pair);

class PairDB : public RecordList<PairData> {
 public:
  explicit PairDB(const CharacterDB& characters);

  const PairData* Get(const char* code) const;
  const PairData* PairFor(const CharacterData& dancer) const;
  // The couples that a new profile has unlocked.
  const RecordList<PairData>& Starters() const { return m_starters; }

 private:
  RecordList<PairData> m_starters;
};

}  // namespace Frontend
