// The console's three-float vector operations. A result may be one of the arguments.
#pragma once

#include <cmath>

struct Vec {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline void VECAdd(const Vec* a, const Vec* b, Vec* sum) {
  *sum = {a->x + b->x, a->y + b->y, a->z + b->z};
}

inline void VECSubtract(const Vec* a, const Vec* b, Vec* difference) {
  *difference = {a->x - b->x, a->y - b->y, a->z - b->z};
}

inline void VECScale(const Vec* v, Vec* scaled, float scale) {
  *scaled = {v->x * scale, v->y * scale, v->z * scale};
}

inline float VECMag(const Vec* v) { return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z); }

// The zero vector stays zero.
inline void VECNormalize(const Vec* v, Vec* unit) {
  const float length = VECMag(v);
  VECScale(v, unit, length > 0.0f ? 1.0f / length : 0.0f);
}
