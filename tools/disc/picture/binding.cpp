/*
 * Exposes Canvas to Lua as userdata with one shared metatable. OpenPictureBinding fills that
 * metatable from four lists of methods and leaves the table of plain functions on the stack.
 * PushCanvas builds a Canvas in memory that Lua owns, CanvasAt finds it again for the methods, and
 * DestroyCanvas ends it when Lua collects it.
 */
#include "tools/disc/picture/binding.h"

#include <new>

#include "tools/disc/picture/methods.h"

namespace disc {
namespace {

constexpr const char* kCanvasType = "canvas";

int NewCanvas(lua_State* lua) {
  const double width = luaL_checknumber(lua, 1);
  const double height = luaL_checknumber(lua, 2);
  const double scale = luaL_optnumber(lua, 3, 1);
  PushCanvas(lua, Canvas(width, height, scale));
  return 1;
}

int DestroyCanvas(lua_State* lua) {
  // Lua frees the memory itself, so the destructor is run without delete.
  CanvasAt(lua, 1).~Canvas();
  return 0;
}

int Size(lua_State* lua) {
  const Canvas& canvas = CanvasAt(lua, 1);
  // In drawing units, after rounding to pixels: a width of 10.3 at scale 2 is 21 pixels and comes
  // back as 10.5.
  lua_pushnumber(lua, canvas.pixelWidth() / canvas.scale());
  lua_pushnumber(lua, canvas.pixelHeight() / canvas.scale());
  return 2;
}

int Pixels(lua_State* lua) {
  const formats::Image image = CanvasAt(lua, 1).ToImage();
  lua_pushlstring(lua, reinterpret_cast<const char*>(image.pixels.data()),
                  std::span(image.pixels).size_bytes());
  return 1;
}

constexpr luaL_Reg kCanvasMethods[] = {
    {"__gc", DestroyCanvas}, {"size", Size}, {"pixels", Pixels}, {nullptr, nullptr}};
constexpr luaL_Reg kFunctions[] = {
    {"new", NewCanvas}, {"rgba", ColourComponents}, {nullptr, nullptr}};

}  // namespace

Canvas& CanvasAt(lua_State* lua, int index) {
  return *static_cast<Canvas*>(luaL_checkudata(lua, index, kCanvasType));
}

double NumberAt(lua_State* lua, int table, int position) {
  lua_rawgeti(lua, table, position);
  // luaL_error does not return. Strings that read as numbers, such as "12", pass.
  if (!lua_isnumber(lua, -1)) luaL_error(lua, "entry %d of the list is not a number", position);
  const double number = lua_tonumber(lua, -1);
  lua_pop(lua, 1);
  return number;
}

double NumberField(lua_State* lua, int table, const char* field, double otherwise) {
  lua_getfield(lua, table, field);
  const double number = lua_isnumber(lua, -1) ? lua_tonumber(lua, -1) : otherwise;
  lua_pop(lua, 1);
  return number;
}

void PushCanvas(lua_State* lua, const Canvas& canvas) {
  new (lua_newuserdata(lua, sizeof(Canvas))) Canvas(canvas);
  luaL_getmetatable(lua, kCanvasType);
  // Set only now, so that __gc meets no canvas that was not constructed.
  lua_setmetatable(lua, -2);
}

void OpenPictureBinding(lua_State* lua) {
  luaL_newmetatable(lua, kCanvasType);
  for (const luaL_Reg* methods : {kCanvasMethods, kPathMethods, kPaintMethods, kTextMethods}) {
    luaL_register(lua, nullptr, methods);
  }
  // The metatable is its own __index, which is how canvas:size() finds Size.
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -2, "__index");
  lua_pop(lua, 1);

  lua_newtable(lua);
  luaL_register(lua, nullptr, kFunctions);
}

}  // namespace disc
