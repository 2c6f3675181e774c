// The canvas's methods for shapes and transforms.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/disc/picture/methods.h"

namespace disc {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = std::numbers::pi * 2;
constexpr double kLeastScale = 1e-4;  // Cairo cannot go on from a scale of zero.
constexpr int kPointsIndex = 2;

struct Point {
  double x, y;
};

// Larger negative scales pass through, so mirroring works; anything nearer zero than kLeastScale
// becomes that positive value.
double NonZero(double scale) { return std::abs(scale) < kLeastScale ? kLeastScale : scale; }

void Move(const Call& c) { cairo_move_to(c.cairo, c[1], c[2]); }
void Line(const Call& c) { cairo_line_to(c.cairo, c[1], c[2]); }
void Curve(const Call& c) { cairo_curve_to(c.cairo, c[1], c[2], c[3], c[4], c[5], c[6]); }
void Close(const Call& c) { cairo_close_path(c.cairo); }

// Cairo's curves are cubic, so each control point is set two thirds of the way from an end to the
// given one. From 0, 0 by 3, 3 to 6, 0 they are 2, 2 and 4, 2.
void Quad(const Call& c) {
  Point from;
  cairo_get_current_point(c.cairo, &from.x, &from.y);
  cairo_curve_to(c.cairo, (from.x + 2 * c[1]) / 3, (from.y + 2 * c[2]) / 3, (c[3] + 2 * c[1]) / 3,
                 (c[4] + 2 * c[2]) / 3, c[3], c[4]);
}

// cairo_arc adds full turns to an end angle below the start, so a falling pair needs the other
// function: 1 to 0 goes back one radian instead of nearly all the way round.
void Arc(const Call& c) {
  (c[5] >= c[4] ? cairo_arc : cairo_arc_negative)(c.cairo, c[1], c[2], c[3], c[4], c[5]);
}

void Rect(const Call& c) {
  const double x = c[1], y = c[2], width = c[3], height = c[4];
  // A corner takes at most half a side: a 100 by 20 box asked for 30 gets 10.
  const double radius = std::min({c.Or(5, 0), width / 2, height / 2});
  if (radius <= 0) return cairo_rectangle(c.cairo, x, y, width, height);
  const double left = x + radius, right = x + width - radius;
  const double top = y + radius, bottom = y + height - radius;
  cairo_new_sub_path(c.cairo);
  double angle = 0;
  // Angle 0 points along x and angles grow towards y, so the first quarter turn belongs to the
  // corner at the right and bottom. Cairo draws the sides, joining each arc to the one before.
  for (const Point corner : {Point{right, bottom}, {left, bottom}, {left, top}, {right, top}}) {
    cairo_arc(c.cairo, corner.x, corner.y, radius, angle, angle + kQuarterTurn);
    angle += kQuarterTurn;
  }
  cairo_close_path(c.cairo);
}

// Adds a unit circle under a moved, turned and stretched matrix. Points are transformed as they
// are added, so putting the matrix back keeps the shape, and a later stroke has an even width.
void AddEllipse(cairo_t* cairo, Point centre, Point radii, double angle) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  cairo_translate(cairo, centre.x, centre.y);
  cairo_rotate(cairo, angle);
  cairo_scale(cairo, NonZero(radii.x), NonZero(radii.y));
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, 0, 0, 1, 0, kFullTurn);
  cairo_close_path(cairo);
  cairo_set_matrix(cairo, &matrix);
}

void Circle(const Call& c) { AddEllipse(c.cairo, {c[1], c[2]}, {c[3], c[3]}, 0); }
void Ellipse(const Call& c) { AddEllipse(c.cairo, {c[1], c[2]}, {c[3], c[4]}, c.Or(5, 0)); }

// Two circles and the tangents between them.
void Capsule(const Call& c) {
  const double angle = std::atan2(c[5] - c[2], c[4] - c[1]);
  const double length = NonZero(std::hypot(c[4] - c[1], c[5] - c[2]));
  // The angle from the axis to the points where the tangents touch. Equal radii give a quarter
  // turn, so each arc is a half circle. If one circle holds the other, the clamp gives 0 or half a
  // turn, which leaves the larger circle whole and the other arc empty.
  const double spread = std::acos(std::clamp((c[3] - c[6]) / length, -1.0, 1.0));
  cairo_new_sub_path(c.cairo);
  cairo_arc(c.cairo, c[1], c[2], c[3], angle + spread, angle - spread + kFullTurn);
  cairo_arc(c.cairo, c[4], c[5], c[6], angle - spread, angle + spread);
  cairo_close_path(c.cairo);
}

int CountPoints(const Call& c) {
  luaL_checktype(c.lua, kPointsIndex, LUA_TTABLE);
  return lua_objlen(c.lua, kPointsIndex) / 2;
}

Point PointAt(const Call& c, int i) {
  return {NumberAt(c.lua, kPointsIndex, 2 * i + 1), NumberAt(c.lua, kPointsIndex, 2 * i + 2)};
}

void Poly(const Call& c) {
  cairo_new_sub_path(c.cairo);
  for (int i = 0, count = CountPoints(c); i < count; ++i) {
    const Point point = PointAt(c, i);
    cairo_line_to(c.cairo, point.x, point.y);
  }
  if (!c.Has(2)) cairo_close_path(c.cairo);
}

// A Catmull-Rom curve. An open one carries on from the current point, if there is one.
void Spline(const Call& c) {
  const int count = CountPoints(c);
  const bool open = c.Has(2);
  // This must come before `at` is used, which divides by the count for a closed curve.
  if (count == 0) return;
  const auto at = [&](int i) {
    // Beyond its ends an open curve repeats the end point, and a closed one wraps: with 4 points,
    // -1 is point 3.
    return PointAt(c, open ? std::clamp(i, 0, count - 1) : (i + count) % count);
  };
  Point before = at(-1), from = at(0), to = at(1);
  if (!open) cairo_new_sub_path(c.cairo);
  cairo_line_to(c.cairo, from.x, from.y);
  // `open` counts as 1, since an open curve has one piece fewer than it has points.
  for (int i = 0; i < count - open; ++i) {
    const Point after = at(i + 2);
    // Each control point is offset by a sixth of the line between its point's neighbours. For 0, 0
    // then 6, 0 then 12, 6 then 18, 6, the middle piece has controls 8, 1 and 10, 5.
    cairo_curve_to(c.cairo, from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6,
                   to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6, to.x, to.y);
    before = from;
    from = to;
    to = after;
  }
  if (!open) cairo_close_path(c.cairo);
}

void Save(const Call& c) { cairo_save(c.cairo); }
void Restore(const Call& c) { cairo_restore(c.cairo); }
void Translate(const Call& c) { cairo_translate(c.cairo, c[1], c[2]); }
void Rotate(const Call& c) { cairo_rotate(c.cairo, c[1]); }
void Scale(const Call& c) { cairo_scale(c.cairo, NonZero(c[1]), NonZero(c.Or(2, c[1]))); }
// A clip can only shrink the area and uses up the path; `restore` brings back the area that was
// saved.
void Clip(const Call& c) { cairo_clip(c.cairo); }

void EvenOdd(const Call& c) { cairo_set_fill_rule(c.cairo, CAIRO_FILL_RULE_EVEN_ODD); }

}  // namespace

const luaL_Reg kPathMethods[] = {
    {"move", Chained<Move>},
    {"line", Chained<Line>},
    {"curve", Chained<Curve>},
    {"quad", Chained<Quad>},
    {"arc", Chained<Arc>},
    {"close", Chained<Close>},
    {"rect", Chained<Rect>},
    {"circle", Chained<Circle>},
    {"ellipse", Chained<Ellipse>},
    {"capsule", Chained<Capsule>},
    {"poly", Chained<Poly>},
    {"spline", Chained<Spline>},
    {"save", Chained<Save>},
    {"restore", Chained<Restore>},
    {"translate", Chained<Translate>},
    {"rotate", Chained<Rotate>},
    {"scale", Chained<Scale>},
    {"clip", Chained<Clip>},
    {"even_odd", Chained<EvenOdd>},
    {nullptr, nullptr},
};

}  // namespace disc
