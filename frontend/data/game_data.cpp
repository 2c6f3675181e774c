/*
 * Finds player 1's dancer and the current round's song from the records chosen so far.
 */
#include "frontend/data/game_data.h"

namespace Frontend {

const CharacterData* GameInput::Character() const {
  if (!m_pair) return nullptr;
  return m_male ? &m_pair->Male() : &m_pair->Female();
}

void SetGameInputSongFromSinglePlayer(GameInput& in, const SinglePlayerData& game) {
  const PairData* pair = game.m_pair;
  if (!QOR_ASSERT(pair)) return;
  const PairSongs* songs = in.m_data->m_pairSongs.SongsFor(*pair);
  if (!QOR_ASSERT(songs)) return;
  const int index = game.m_round;
  // With four songs, rounds 0 to 3 are in range; otherwise the song chosen before stays.
  if (QOR_ASSERT(index >= 0 && index < songs->Num())) in.m_song = (*songs)[index];
}

}  // namespace Frontend
