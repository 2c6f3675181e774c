// The automatic-test switch, under which menus follow the D-pad and dances play themselves.
#pragma once

namespace AutoTest {

// Nothing in the game sets it.
inline bool g_autoTesting = false;

}  // namespace AutoTest
