// The console's matrix operations. Matrices are indexed [row][column] and act on column vectors;
// an affine transform simply keeps (0, 0, 0, 1) as its last row.
#pragma once

#include <array>
#include <cmath>

using Mtx = std::array<std::array<float, 4>, 4>;

constexpr Mtx MTXScale(float x, float y, float z) {
  return {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}};
}

constexpr Mtx MTXIdentity() { return MTXScale(1, 1, 1); }

constexpr Mtx MTXTrans(float x, float y, float z) {
  return {{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}}};
}

inline Mtx MTXRotZ(float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {{{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

// Maps the box onto -1 to 1 across and upwards, and onto -1 to 0 in depth.
constexpr Mtx MTXOrtho(float left, float right, float bottom, float top, float near, float far) {
  return {{{2 / (right - left), 0, 0, -(right + left) / (right - left)},
           {0, 2 / (top - bottom), 0, -(top + bottom) / (top - bottom)},
           {0, 0, -1 / (far - near), -far / (far - near)},
           {0, 0, 0, 1}}};
}

// a x b: the result applies b first.
constexpr Mtx MTXConcat(const Mtx& a, const Mtx& b) {
  Mtx product{};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      for (int k = 0; k < 4; ++k) product[row][column] += a[row][k] * b[k][column];
    }
  }
  return product;
}
