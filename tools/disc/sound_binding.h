// Music, speech and sound banks for recipes; the code is in tools/disc/sound/.
#pragma once

#include <lua.hpp>

namespace disc {

// Pushes the table that recipes know as `audio`. Called once for each recipe, so it must be quick.
void OpenSoundBinding(lua_State* lua);

}  // namespace disc
