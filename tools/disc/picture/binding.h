// Drawing for recipes: canvases as Lua objects. content/README.md lists their methods.
#pragma once

#include <lua.hpp>

#include "tools/disc/picture/canvas.h"

namespace disc {

// Pushes the table that recipes know as `picture`.
void OpenPictureBinding(lua_State* lua);
void PushCanvas(lua_State* lua, const Canvas& canvas);

}  // namespace disc
