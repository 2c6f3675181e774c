// The form of the Home menu's text files: on each line a name and its numbers, between commas.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::home_menu {

using Table = std::map<std::string, std::vector<float>>;

// Null reads as an empty table.
Table ReadTable(const void* text);

}  // namespace platform::home_menu
