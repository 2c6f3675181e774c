// The canvas's methods for lettering. A line is placed by the middle of its capitals.

#include "tools/disc/picture/methods.h"

namespace disc {
namespace {

constexpr double kDefaultSize = 16;

struct Typeface {
  const char* family;
  cairo_font_slant_t slant;
  cairo_font_weight_t weight;
};

// Each name selects the entry at the same place in kTypefaces. The first is the default, because
// OptionField falls back on `names[0]`.
constexpr const char* kTypefaceNames[] = {"bold", "regular", "black", "italic", "title", nullptr};
constexpr Typeface kTypefaces[] = {
    {"Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
    {"Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
    {"Lato Black", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
    {"Lato", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD},
    {"Lobster Two", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD},
};

// In halves of the line's width.
constexpr const char* kAlignments[] = {"left", "centre", "right", nullptr};

int OptionField(lua_State* lua, int table, const char* field, const char* const names[]) {
  lua_getfield(lua, table, field);
  const int option = luaL_checkoption(lua, lua_gettop(lua), names[0], names);
  lua_pop(lua, 1);
  return option;
}

cairo_text_extents_t Extents(cairo_t* cairo, const char* text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, text, &extents);
  return extents;
}

// Selects the style's font, made smaller if the text would exceed `fit`; returns the text's width.
double SetFont(const Call& c, int style, const char* text) {
  luaL_checktype(c.lua, style, LUA_TTABLE);
  const Typeface& face = kTypefaces[OptionField(c.lua, style, "font", kTypefaceNames)];
  const double size = NumberField(c.lua, style, "size", kDefaultSize);
  cairo_select_font_face(c.cairo, face.family, face.slant, face.weight);
  cairo_set_font_size(c.cairo, size);
  // The advance, not the inked width, so spaces at the ends count when the line is aligned or
  // fitted.
  const double width = Extents(c.cairo, text).x_advance;
  // Without `fit` the room equals the width, and the font stays as it is.
  const double room = NumberField(c.lua, style, "fit", width);
  if (width <= room) return width;
  cairo_set_font_size(c.cairo, size * room / width);
  return room;
}

// The style follows the canvas, text, x and y on the stack.
constexpr int kStyleIndex = 5;

void TextPath(const Call& c) {
  const char* text = luaL_checkstring(c.lua, 2);
  const double width = SetFont(c, kStyleIndex, text);
  const int halves = OptionField(c.lua, kStyleIndex, "align", kAlignments);
  cairo_move_to(c.cairo, c[2] - halves * width / 2, c[3] + Extents(c.cairo, "H").height / 2);
  cairo_text_path(c.cairo, text);
}

void Text(const Call& c) {
  TextPath(c);
  lua_getfield(c.lua, kStyleIndex, "outline");
  if (!lua_isnil(c.lua, -1)) {
    SetPaint(c, lua_gettop(c.lua), 1);
    // The stroke straddles the letters' edge and the fill then covers its inner half, so the line
    // is twice the width meant to show.
    cairo_set_line_width(c.cairo, 2 * NumberField(c.lua, kStyleIndex, "outline_width", 1));
    cairo_stroke_preserve(c.cairo);
  }
  lua_getfield(c.lua, kStyleIndex, "paint");
  // The default goes above the nil, where SetPaint looks. Chained clears what is left on the
  // stack.
  if (lua_isnil(c.lua, -1)) lua_pushstring(c.lua, "#ffffff");
  SetPaint(c, lua_gettop(c.lua), NumberField(c.lua, kStyleIndex, "alpha", 1));
  cairo_fill(c.cairo);
}

// Returns the fitted width and the height of a capital, so it is not Chained. The style is at
// index 3 here, and its font stays selected on the canvas.
int Measure(lua_State* lua) {
  const Call c(lua);
  lua_pushnumber(lua, SetFont(c, 3, luaL_checkstring(lua, 2)));
  lua_pushnumber(lua, Extents(c.cairo, "H").height);
  return 2;
}

}  // namespace

const luaL_Reg kTextMethods[] = {{"text", Chained<Text>},
                                 {"text_path", Chained<TextPath>},
                                 {"measure", Measure},
                                 {nullptr, nullptr}};

}  // namespace disc
