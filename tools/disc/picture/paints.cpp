// The canvas's methods that put colour down: fills, strokes, pictures, groups and glows.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tools/disc/picture/methods.h"

namespace disc {
namespace {

// A name's place in kBlendNames picks the operator at the same place in kBlends, so the two lists
// must change together.
constexpr const char* kBlendNames[] = {"over",  "add",  "multiply", "screen",
                                       "erase", "atop", "replace",  nullptr};
constexpr cairo_operator_t kBlends[] = {
    CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_ADD,  CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_SCREEN,
    CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_SOURCE};

constexpr const char* kCapNames[] = {"butt", "round", "square", nullptr};
constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                      CAIRO_LINE_CAP_SQUARE};

struct Colour {
  double red, green, blue, alpha;
};

// "#rrggbb", "#rrggbbaa" or {red, green, blue, alpha} from 0 to 1.
Colour ColourAt(lua_State* lua, int index) {
  if (lua_istable(lua, index)) {
    return {NumberAt(lua, index, 1), NumberAt(lua, index, 2), NumberAt(lua, index, 3),
            lua_objlen(lua, index) > 3 ? NumberAt(lua, index, 4) : 1};
  }
  const char* text = lua_isstring(lua, index) ? lua_tostring(lua, index) : "nil";
  char* end = nullptr;
  // strtoul leaves `end` at the first character that is not hexadecimal, so digits count only if
  // the whole text was read. "#ff8000" has 6 and becomes 0xff8000ff, whose parts are 1, 0.502, 0
  // and 1. Text without the # leaves `end` null, and the count of 0 raises the error.
  unsigned long rgba = text[0] == '#' ? std::strtoul(text + 1, &end, 16) : 0;
  const long digits = end && !*end ? end - text - 1 : 0;
  if (digits != 6 && digits != 8) luaL_error(lua, "%s is not a colour", text);
  if (digits == 6) rgba = rgba << 8 | 255;
  const auto part = [&](int shift) { return (rgba >> shift & 255) / 255.0; };
  return {part(24), part(16), part(8), part(0)};
}

// Null unless the table has `linear` (x, y to x, y) or `radial` (x, y, radius).
cairo_pattern_t* NewGradient(lua_State* lua, int index) {
  // Each lua_getfield below puts its value in this slot, so `at` reads whichever list is there.
  // `linear` wins if both are given.
  const int shape = lua_gettop(lua) + 1;
  const auto at = [&](int position) { return NumberAt(lua, shape, position); };
  cairo_pattern_t* gradient = nullptr;
  lua_getfield(lua, index, "linear");
  if (lua_istable(lua, shape)) gradient = cairo_pattern_create_linear(at(1), at(2), at(3), at(4));
  lua_pop(lua, 1);
  lua_getfield(lua, index, "radial");
  if (!gradient && lua_istable(lua, shape)) {
    gradient = cairo_pattern_create_radial(at(1), at(2), 0, at(1), at(2), at(3));
  }
  lua_pop(lua, 1);
  return gradient;
}

// The table lists a position and a colour for each stop.
void AddStops(lua_State* lua, int index, cairo_pattern_t* gradient, double alpha) {
  // Steps through pairs: four entries give stops at 1 and 3, and a last position without a colour
  // is ignored.
  for (size_t i = 1; i < lua_objlen(lua, index); i += 2) {
    lua_rawgeti(lua, index, i + 1);
    const Colour c = ColourAt(lua, lua_gettop(lua));
    lua_pop(lua, 1);
    cairo_pattern_add_color_stop_rgba(gradient, NumberAt(lua, index, i), c.red, c.green, c.blue,
                                      c.alpha * alpha);
  }
}

// Stack indices count the canvas but arguments do not: index 2 is the paint, while `c.Or(2, 1)` is
// the opacity at index 3.
void Paint(const Call& c) {
  SetPaint(c, 2, c.Or(2, 1));
  cairo_paint(c.cairo);
}

void Fill(const Call& c) {
  SetPaint(c, 2, c.Or(2, 1));
  cairo_fill(c.cairo);
}

void Stroke(const Call& c) {
  SetPaint(c, 2, c.Or(3, 1));
  cairo_set_line_width(c.cairo, c.Or(2, 1));
  cairo_stroke(c.cairo);
}

void FillStroke(const Call& c) {
  SetPaint(c, 2, 1);
  // Keeps the path for the stroke; a plain cairo_fill would clear it.
  cairo_fill_preserve(c.cairo);
  SetPaint(c, 3, 1);
  cairo_set_line_width(c.cairo, c.Or(3, 1));
  cairo_stroke(c.cairo);
}

void Blend(const Call& c) {
  cairo_set_operator(c.cairo, kBlends[luaL_checkoption(c.lua, 2, "over", kBlendNames)]);
}

void Cap(const Call& c) {
  cairo_set_line_cap(c.cairo, kCaps[luaL_checkoption(c.lua, 2, "round", kCapNames)]);
}

void Dash(const Call& c) {
  // A gap left out equals the dash, so 6 alone means 6 on and 6 off. With no first length the
  // count is 0, which makes lines solid.
  const double lengths[] = {c.Or(1, 0), c.Or(2, c.Or(1, 0))};
  cairo_set_dash(c.cairo, lengths, c.Has(1) ? 2 : 0, c.Or(3, 0));
}

void Image(const Call& c) {
  const Canvas& image = CanvasAt(c.lua, 2);
  const double x = c.Or(2, 0), y = c.Or(3, 0);
  // The default size is the image's own in drawing units: 200 pixels at a scale of 2 are 100
  // units, and the source is then drawn at 100 / 200.
  const double width = c.Or(4, image.pixelWidth() / image.scale());
  const double height = c.Or(5, image.pixelHeight() / image.scale());
  const double alpha = c.Or(6, 1);
  // A scale of zero would put the context in an error state and stop all later drawing.
  if (width == 0 || height == 0) return;
  cairo_save(c.cairo);
  cairo_translate(c.cairo, x, y);
  cairo_scale(c.cairo, width / image.pixelWidth(), height / image.pixelHeight());
  cairo_set_source_surface(c.cairo, image.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c.cairo), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(c.cairo, alpha);
  cairo_restore(c.cairo);
}

// Calls the function at `index` to draw on a sheet of its own, and makes that sheet the source.
void DrawApart(const Call& c, int index, double blur) {
  luaL_checktype(c.lua, index, LUA_TFUNCTION);
  // Blur wants pixels, so a vector as long as the radius goes through the transform: 5 units at a
  // scale of 2 become 10. This comes before the function runs, since that may change the
  // transform.
  double dx = blur, dy = 0;
  cairo_user_to_device_distance(c.cairo, &dx, &dy);
  cairo_push_group(c.cairo);
  // The group inherits the caller's operator, which would otherwise apply inside the empty sheet
  // too. Popping the group brings it back for the final paint.
  cairo_set_operator(c.cairo, CAIRO_OPERATOR_OVER);
  lua_pushvalue(c.lua, index);
  lua_pushvalue(c.lua, 1);
  lua_call(c.lua, 1, 0);
  if (blur > 0) Blur(cairo_get_group_target(c.cairo), std::hypot(dx, dy));
  cairo_pop_group_to_source(c.cairo);
}

void Group(const Call& c) {
  const double alpha = c[1];
  DrawApart(c, 3, 0);
  cairo_paint_with_alpha(c.cairo, alpha);
}

void Blurred(const Call& c) {
  DrawApart(c, 3, c[1]);
  cairo_paint(c.cairo);
}

void Glow(const Call& c) {
  DrawApart(c, 4, c[2]);
  // SetPaint replaces the source, so the sheet needs a reference of its own to last until it
  // serves as the mask. Only its alpha counts there, not the colours drawn on it.
  cairo_pattern_t* shape = cairo_pattern_reference(cairo_get_source(c.cairo));
  SetPaint(c, 2, 1);
  cairo_mask(c.cairo, shape);
  cairo_pattern_destroy(shape);
}

}  // namespace

void SetPaint(const Call& call, int index, double alpha) {
  lua_State* lua = call.lua;
  if (cairo_pattern_t* gradient = lua_istable(lua, index) ? NewGradient(lua, index) : nullptr) {
    // The context takes its own reference, so this one can go before the stops are read. If a bad
    // stop then raises a Lua error, the gradient still has an owner to release it.
    cairo_set_source(call.cairo, gradient);
    cairo_pattern_destroy(gradient);
    return AddStops(lua, index, gradient, alpha);
  }
  const Colour colour = ColourAt(lua, index);
  cairo_set_source_rgba(call.cairo, colour.red, colour.green, colour.blue, colour.alpha * alpha);
}

int ColourComponents(lua_State* lua) {
  const Colour colour = ColourAt(lua, 1);
  for (const double part : {colour.red, colour.green, colour.blue, colour.alpha}) {
    lua_pushnumber(lua, part);
  }
  return 4;
}

const luaL_Reg kPaintMethods[] = {
    {"paint", Chained<Paint>},   {"fill", Chained<Fill>},
    {"stroke", Chained<Stroke>}, {"fill_stroke", Chained<FillStroke>},
    {"blend", Chained<Blend>},   {"cap", Chained<Cap>},
    {"dash", Chained<Dash>},     {"image", Chained<Image>},
    {"group", Chained<Group>},   {"blurred", Chained<Blurred>},
    {"glow", Chained<Glow>},     {nullptr, nullptr},
};

}  // namespace disc
