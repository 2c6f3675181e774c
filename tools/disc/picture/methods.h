// What the canvas's methods share. A Lua error unwinds with longjmp, so methods keep no object
// with a destructor while they read their arguments.
#pragma once

#include <lua.hpp>

#include "tools/disc/picture/canvas.h"

namespace disc {

extern const luaL_Reg kPathMethods[];
extern const luaL_Reg kPaintMethods[];
extern const luaL_Reg kTextMethods[];

Canvas& CanvasAt(lua_State* lua, int index);

// One call of a method: the canvas, and the arguments after it, counted from 1.
struct Call {
  explicit Call(lua_State* state) : lua(state), cairo(CanvasAt(state, 1).cairo()) {}

  double operator[](int argument) const { return luaL_checknumber(lua, argument + 1); }
  double Or(int argument, double otherwise) const {
    return luaL_optnumber(lua, argument + 1, otherwise);
  }
  bool Has(int argument) const { return lua_toboolean(lua, argument + 1); }

  lua_State* lua;
  cairo_t* cairo;
};

// A method that returns its canvas, so that calls can be chained.
template <void (*method)(const Call&)>
int Chained(lua_State* lua) {
  method(Call(lua));
  lua_settop(lua, 1);
  return 1;
}

// Tables are at absolute indices.
double NumberAt(lua_State* lua, int table, int position);
double NumberField(lua_State* lua, int table, const char* field, double otherwise);

// Makes the colour or gradient at `index` the source, with its opacity multiplied by `alpha`.
void SetPaint(const Call& call, int index, double alpha);
int ColourComponents(lua_State* lua);

}  // namespace disc
