/*
 * Turns four control points into polynomial coefficients once, in Create, so that GetPosition only
 * has to evaluate the cubic.
 */
#include "game/display/bezier.h"

void BezierMath::Create(const vector3& start, const vector3& control1, const vector3& end,
                        const vector3& control2) {
  m_start = start;
  m_control1 = control1;
  m_end = end;
  m_control2 = control2;
  SetupVariables();
}

void BezierMath::SetupVariables() {
  m_c = (m_control1 - m_start) * 3.0f;
  m_b = (m_control2 - m_control1) * 3.0f - m_c;
  // Takes up the remainder, so that a + b + c + start equals the end point at t = 1.
  m_a = m_end - m_start - m_c - m_b;
}

BezierMath::vector3 BezierMath::GetPosition(float t) const {
  return m_a * t * t * t + m_b * t * t + m_c * t + m_start;
}
