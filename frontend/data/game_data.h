// The records of the game being played: the set-up of the next dance, the results of the last
// one, and the position in a game of several rounds. None of it is saved.
#pragma once

#include "frontend/data/fe_data.h"
#include "frontend/data/score_data.h"

namespace Frontend {

// Filled step by step by the selection screens.
struct GameInput {
  static constexpr int kWholeRoutine = -1;
  static constexpr int kNoTurn = -1;

  explicit GameInput(const FEData& data) : m_data(&data) {}

  void Reset() { *this = GameInput(*m_data); }
  // The dancer that player 1 dances; null without a couple.
  const CharacterData* Character() const;

  const FEData* m_data;  // Never null.
  const SongData* m_song = nullptr;
  const PairData* m_pair = nullptr;
  bool m_male = true;  // Player 1 dances the man's part.
  bool m_professional = false;
  int m_players = 1;
  bool m_partner = true;  // Player 2 dances the other part, not the same one as player 1.
  bool m_training = false;
  int m_segment = kWholeRoutine;
  int m_turn = kNoTurn;    // Whose turn it is when two players alternate.
  bool m_regular = false;  // The dance is a round of a couple's set.
};

struct GameOutput {
  int m_players = 0;
  ScoreData m_scores[2];  // With one player, both are that player's.
  ScoreData m_average;
  bool m_completed = false;  // The averaged marks reach the song's required score.
  const SongData* m_song = nullptr;
  bool m_professional = false;
};

struct GameStatus {
  bool m_inDance = false;
};

struct GameData {
  explicit GameData(const FEData& data) : m_input(data) {}

  GameInput m_input;
  GameOutput m_output;
  GameStatus m_status;
};

// The position in a regular game.
struct SinglePlayerData {
  static constexpr int kRounds = 4;

  void Reset(const PairData* pair) { *this = {pair, 0}; }
  void Increment() { ++m_round; }
  bool IsLastRound() const { return m_round == kRounds - 1; }

  const PairData* m_pair = nullptr;
  int m_round = 0;
};

struct VolatileData {
  SinglePlayerData m_singlePlayer;
  ScoreData m_turnScores[2];  // The two results of a game in which the players alternate.
};

// Makes the song of the regular game's current round the song to dance.
void SetGameInputSongFromSinglePlayer(GameInput& in, const SinglePlayerData& game);

}  // namespace Frontend
