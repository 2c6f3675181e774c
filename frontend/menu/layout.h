// Boxes as screen rectangles, and the pointer tests that menus and widgets make against them.
#pragma once

#include <cstdint>

#include "engine/input/pad.h"
#include "engine/math/math.h"

namespace Frontend {

// By its top-left corner and its size.
struct Rect {
  float x, y, w, h;
};

constexpr float Width(const qorMath::AABBox& box) { return box.max.x - box.min.x; }
constexpr float Height(const qorMath::AABBox& box) { return box.max.y - box.min.y; }

inline qorMath::vector3 Centre(const qorMath::AABBox& box) {
  qorMath::vector3 centre;
  box.GetCenter(centre);
  return centre;
}

constexpr qorMath::AABBox BoxAt(float x, float y, float w, float h) {
  return {x, y, 0.0f, x + w, y + h, 0.0f};
}

// Larger by `dx` on the left and on the right, and by `dy` above and below.
constexpr qorMath::AABBox Grown(const qorMath::AABBox& box, float dx, float dy) {
  return {box.min.x - dx, box.min.y - dy, box.min.z, box.max.x + dx, box.max.y + dy, box.max.z};
}

// The edges do not count.
inline bool PointsInto(const qorIO::Pad& pad, const qorMath::AABBox& box) {
  const float x = pad.GetPointerX();
  const float y = pad.GetPointerY();
  return x > box.min.x && x < box.max.x && y > box.min.y && y < box.max.y;
}

// Names one part of a menu or widget to the pointer, the same in every frame and never as "none".
inline int PointerObject(const void* owner, int part) {
  constexpr uintptr_t kAddressBits = 0x3fffffff;
  return static_cast<int>(reinterpret_cast<uintptr_t>(owner) & kAddressBits) + part;
}

}  // namespace Frontend
