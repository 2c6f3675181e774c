// Small geometry: vectors, the boxes that serve as screen rectangles, easing and random numbers.
#pragma once

#include <algorithm>

#include "platform/os.h"
#include "platform/vector.h"

namespace qorMath {

inline constexpr float kPi = 3.1415927f;

struct vector3 : Vec {
  constexpr vector3() = default;
  constexpr vector3(float px, float py, float pz = 0.0f) : Vec{px, py, pz} {}

  vector3& operator+=(const vector3& other) {
    VECAdd(this, &other, this);
    return *this;
  }
  vector3& operator-=(const vector3& other) {
    VECSubtract(this, &other, this);
    return *this;
  }
  vector3& operator*=(float scale) {
    VECScale(this, this, scale);
    return *this;
  }
  friend vector3 operator+(vector3 a, const vector3& b) { return a += b; }
  friend vector3 operator-(vector3 a, const vector3& b) { return a -= b; }
  friend vector3 operator*(vector3 v, float scale) { return v *= scale; }

  float Length() const { return VECMag(this); }
  vector3 Normalised() const {
    vector3 unit;
    VECNormalize(this, &unit);
    return unit;
  }
};

// As a screen rectangle, `min` is the top-left corner.
struct AABBox {
  constexpr AABBox() = default;
  constexpr AABBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
      : min(minX, minY, minZ), max(maxX, maxY, maxZ) {}
  constexpr AABBox(const vector3& minCorner, const vector3& maxCorner)
      : min(minCorner), max(maxCorner) {}

  // Faces and corners count as inside.
  bool Contains(const vector3& p) const;
  void Move(const vector3& offset);
  void GetCenter(vector3& center) const;
  void XYWH(float& x, float& y, float& w, float& h) const;

  vector3 min;
  vector3 max;
};

// Drops the fraction, like a cast, but is safe on any value: NaN gives 0, and the rest saturates.
constexpr int ToInt(float value) {
  constexpr float kLimit = 2147483520.0f;  // The largest float that an int can hold.
  return value == value ? static_cast<int>(std::clamp(value, -kLimit, kLimit)) : 0;
}

// Eases from 0 to 1 as t does, flat at both ends; mirrored for negative t.
float SinInterp(float t);

// From 0 to 1, both included.
inline float RandomUnit() { return static_cast<float>(OSRand()) / kOSRandMax; }
inline float RandomBetween(float least, float most) {
  return least + (most - least) * RandomUnit();
}

}  // namespace qorMath
