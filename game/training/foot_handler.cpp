/*
 * Keeps a queue of timed moves for one foot and slides the foot along the front one. PushStep
 * works back from a step's time to the moment of departure, and LeadUpTo may first queue a move to
 * or towards neutral. Update drops the front move once its release time has come, then
 * interpolates from where that move ended to the next target. Free slots hold the neutral
 * position, so the front can be read even when the queue is empty.
 */
#include "game/training/foot_handler.h"

#include <algorithm>

#include "engine/debug/assert.h"

namespace {

using Pos = FootHandler::Pos;

constexpr float gMoveSpeed = 0.45f;  // Screen units a second.
constexpr float kBounce = 0.3f;      // Of the way back to neutral.
constexpr float kOwnMoveRest = 0.02f;

Pos Between(Pos from, Pos to, float share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

FootHandler::FootHandler(Pos neutral)
    : m_Current(neutral), m_Target(neutral), m_Start(neutral), m_Neutral(neutral) {
  for (MovementData& move : m_Moves) ClearHandler(move);
}

float FootHandler::Distance(Pos a, Pos b) {
  return qorMath::vector3(a.x - b.x, a.y - b.y).Length();
}

float FootHandler::CalculateTravelTime(qorMath::vector3 a, qorMath::vector3 b) {
  return (a - b).Length() / gMoveSpeed;
}

float FootHandler::CalculateTravelTime(Pos a, Pos b) {
  return CalculateTravelTime(qorMath::vector3(a.x, a.y), qorMath::vector3(b.x, b.y));
}

void FootHandler::PushStep(int index, float time, float length, float x, float y) {
  if (!QOR_ASSERT_TEXT(m_iNextAddPoint < MaxMovesInStack,
                       "m_iNextAddPoint >=0 && m_iNextAddPoint < MaxMovesInStack")) {
    return;
  }
  const Pos target{x, y};
  // LeadUpTo may queue a move of its own, so the last move has to be read again after it. A
  // hurried foot leaves at the last release and covers the distance in whatever time is left,
  // faster than gMoveSpeed if need be.
  const bool hurried = !IsIdle() && !LeadUpTo(target, time);
  const Pos from = IsIdle() ? m_Current : LastMove().target;
  const float depart = hurried ? LastMove().release : time - CalculateTravelTime(from, target);
  m_Moves[m_iNextAddPoint++] = {index, target, time, depart, time + length};
}

bool FootHandler::LeadUpTo(Pos target, float time) {
  const MovementData& last = LastMove();
  if (last.target == m_Neutral) return true;

  const float viaNeutral =
      CalculateTravelTime(last.target, m_Neutral) + CalculateTravelTime(m_Neutral, target);
  // Say the last release is at 5 and the way through neutral takes 1 second. A step at 6.5 lets
  // the foot rest at neutral; one at 5.8 sends it straight to a new spot, or makes it bounce if
  // the spot is the same.
  const bool timeToRest = last.release + viaNeutral < time;
  if (!timeToRest && target != last.target) return false;

  // Without the bounce, a second step on the same spot could not be seen.
  const Pos rest = timeToRest ? m_Neutral : Between(last.target, m_Neutral, kBounce);
  const float arrive = last.release + CalculateTravelTime(last.target, rest);
  PushNeutralStep(kOwnMove, last.release, arrive, rest.x, rest.y);
  return true;
}

void FootHandler::PushNeutralStep(int index, float depart, float arrive, float x, float y) {
  // The last slot is kept for the step that this move leads up to.
  if (m_iNextAddPoint >= MaxMovesInStack - 1) return;
  m_Moves[m_iNextAddPoint++] = {index, {x, y}, arrive, depart, arrive + kOwnMoveRest};
}

void FootHandler::Update(float clock) {
  if (!IsIdle() && m_Moves.front().release <= clock) PopStep(clock);

  const MovementData& move = m_Moves.front();
  m_Target = move.target;
  if (IsIdle() || clock < move.depart) return;
  if (clock >= move.arrive) {
    m_Current = m_Target;
    return;
  }
  // The checks above leave depart <= clock < arrive, so the divisor is above zero. From 9 to 10, a
  // clock of 9.25 gives 0.25.
  const float progress = 1.0f - (move.arrive - clock) / (move.arrive - move.depart);
  m_Current = Between(m_Start, m_Target, qorMath::SinInterp(progress));
}

void FootHandler::PopStep(float clock) {
  // Puts the foot on the finished target even if no update fell between arrival and release, so
  // the next move starts where PushStep assumed.
  m_Start = m_Current = m_Moves.front().target;
  std::shift_left(m_Moves.begin(), m_Moves.end(), 1);
  ClearHandler(m_Moves.back());
  --m_iNextAddPoint;

  // With nothing left to do the foot goes home. The arrival is one travel time from now, so
  // PushStep has it depart at once.
  if (IsIdle() && m_Current != m_Neutral) {
    const float arrive = clock + CalculateTravelTime(m_Current, m_Neutral);
    PushStep(kOwnMove, arrive, 0.0f, m_Neutral.x, m_Neutral.y);
  }
}

void FootHandler::GetFootPosition(float& x, float& y) const {
  const Pos& target = m_Moves.front().target;
  const Pos& position = target.x == kUnset || target.y == kUnset ? m_Neutral : m_Current;
  x = position.x;
  y = position.y;
}
