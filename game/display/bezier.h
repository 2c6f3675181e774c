// A cubic Bezier curve: the shape of a lane, or of a star's flight.
#pragma once

#include <array>

#include "engine/math/math.h"

// In the order in which Create takes them.
using CurvePoints = std::array<qorMath::vector3, 4>;

class BezierMath {
 public:
  using vector3 = qorMath::vector3;

  // Mind the order: the end comes before its control point.
  void Create(const vector3& start, const vector3& control1, const vector3& end,
              const vector3& control2);
  // Runs on beyond either end for t outside 0 to 1.
  vector3 GetPosition(float t) const;
  const vector3& Start() const { return m_start; }

 private:
  void SetupVariables();

  vector3 m_start, m_control1, m_end, m_control2;
  vector3 m_a, m_b, m_c;  // a t^3 + b t^2 + c t + start
};
