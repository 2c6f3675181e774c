/*
 * Works out box tests, moves and sizes from the two corners, and a cosine easing curve.
 */
#include "engine/math/math.h"

#include <cmath>

namespace qorMath {

bool AABBox::Contains(const vector3& p) const {
  return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z &&
         p.z <= max.z;
}

void AABBox::Move(const vector3& offset) {
  min += offset;
  max += offset;
}

void AABBox::GetCenter(vector3& center) const { center = min + (max - min) * 0.5f; }

void AABBox::XYWH(float& x, float& y, float& w, float& h) const {
  x = min.x;
  y = min.y;
  w = max.x - min.x;
  h = max.y - min.y;
}

// Cosine is the same for t and -t, so the sign is put back at the end. For t = 0.25 the cosine is
// about 0.707 and the result 0.146; for -0.25 it is -0.146.
float SinInterp(float t) {
  const float angle = t * kPi;
  const auto cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
  const float eased = 1.0f - 0.5f * (cosine + 1.0f);
  return angle < 0.0f ? -eased : eased;
}

}  // namespace qorMath
