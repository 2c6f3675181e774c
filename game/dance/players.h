// Who is dancing: how many players, and whether against each other or together.
#pragma once

#include <span>

namespace GLMRGame {

enum Players : int { kPlayerOne, kPlayerTwo };
inline constexpr int MAX_PLAYERS = 2;

enum Sex : int { kMale, kFemale };
inline constexpr int kNumSexes = 2;

inline int gNumberOfPlayers = 2;
// Only the display cares: in versus the leader's lanes glow.
inline bool gVersus = true;

void SetNumPlayers(int n);
inline int NumPlayers() { return gNumberOfPlayers; }
inline void Versus(bool versus) { gVersus = versus; }
// The one or two who are dancing.
std::span<const Players> ActivePlayers();

}  // namespace GLMRGame
