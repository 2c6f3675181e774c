// Walks one training foot from target to target, so that it lands on each at its step's time.
// In between it rests at its neutral position, if there is time to get there and back.
#pragma once

#include <array>

#include "engine/math/math.h"

class FootHandler {
 public:
  static constexpr int MaxMovesInStack = 20;

  // In screen units.
  struct Pos {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Pos&) const = default;
  };

  explicit FootHandler(Pos neutral);

  // Steps must come in order of time. `index` is the note's.
  void PushStep(int index, float time, float length, float x, float y);
  void Update(float clock);
  void GetFootPosition(float& x, float& y) const;

  static float Distance(Pos a, Pos b);
  static float CalculateTravelTime(qorMath::vector3 a, qorMath::vector3 b);
  static float CalculateTravelTime(Pos a, Pos b);

 private:
  static constexpr int kFreeSlot = -1;
  static constexpr int kOwnMove = -10;  // One that no note asked for.
  static constexpr float kUnset = -1.0f;

  struct MovementData {
    int index = kFreeSlot;
    Pos target;
    float arrive = kUnset;
    float depart = kUnset;
    float release = kUnset;  // When the foot may leave the target again.
  };

  void ClearHandler(MovementData& move) const { move = {.target = m_Neutral}; }
  // Queues what the foot does between its last move and a step. False when it can do nothing but
  // go straight there.
  bool LeadUpTo(Pos target, float time);
  void PushNeutralStep(int index, float depart, float arrive, float x, float y);
  void PopStep(float clock);
  bool IsIdle() const { return m_iNextAddPoint == 0; }
  const MovementData& LastMove() const { return m_Moves[m_iNextAddPoint - 1]; }

  std::array<MovementData, MaxMovesInStack> m_Moves;  // Front first.
  int m_iNextAddPoint = 0;
  Pos m_Current;
  Pos m_Target;
  Pos m_Start;
  Pos m_Neutral;
};
