/*
 * Clamps the player count to 1..2 as it is set, because ActivePlayers cuts its span from a
 * two-entry list by that count.
 */
#include "game/dance/players.h"

#include <algorithm>

#include "engine/debug/assert.h"

namespace GLMRGame {

void SetNumPlayers(int n) {
  QOR_ASSERT_TEXT(n >= 1 && n <= MAX_PLAYERS, "n>=1 && n<=2");
  gNumberOfPlayers = std::clamp(n, 1, MAX_PLAYERS);
}

std::span<const Players> ActivePlayers() {
  static constexpr Players kEveryone[MAX_PLAYERS] = {kPlayerOne, kPlayerTwo};
  return std::span(kEveryone).first(gNumberOfPlayers);
}

}  // namespace GLMRGame
