/*
 * Checks the easing curve, the bounds of a moved box and the conversion of out-of-range floats.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <limits>

namespace qorMath {
namespace {

TEST(Math, TheEaseCurveIsMirroredAboutZero) {
  // At 0.25 the curve gives (1 - cos(pi / 4)) / 2 = 0.1464. That formula alone is even, so
  // negative input needs its sign put back.
  const float cases[][2] = {{0, 0}, {0.25f, 0.1464f}, {0.5f, 0.5f}, {1, 1}, {-0.25f, -0.1464f}};
  for (const auto& [t, eased] : cases) EXPECT_NEAR(SinInterp(t), eased, 1e-4f) << t;
}

TEST(Math, AMovedBoxContainsItsFacesAndNothingBeyond) {
  AABBox box(0, 0, 0, 2, 1, 0);
  box.Move({1, 2});
  for (const vector3 point : {vector3(1, 2), {3, 3}, {2, 2.5f}}) EXPECT_TRUE(box.Contains(point));
  for (const vector3 point : {vector3(0.9f, 2), {3.1f, 3}, {2, 1.9f}, {2, 3.1f}, {2, 2, 0.1f}}) {
    EXPECT_FALSE(box.Contains(point));
  }
}

TEST(Math, AnyFloatBecomesAnInt) {
  EXPECT_EQ(ToInt(-2.9f), -2);
  // A plain cast of NaN, infinity or -1e30 to int is undefined behaviour.
  EXPECT_EQ(ToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_GT(ToInt(std::numeric_limits<float>::infinity()), 2'000'000'000);
  EXPECT_LT(ToInt(-1e30f), -2'000'000'000);
}

}  // namespace
}  // namespace qorMath
