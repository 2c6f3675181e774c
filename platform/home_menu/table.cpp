/*
 * Splits text into lines and collects the numbers after each line's name.
 */
#include "platform/home_menu/table.h"

#include <algorithm>
#include <sstream>

namespace platform::home_menu {

Table ReadTable(const void* text) {
  Table table;
  std::istringstream lines(text ? static_cast<const char*>(text) : "");
  for (std::string line; std::getline(lines, line);) {
    std::ranges::replace(line, ',', ' ');
    std::istringstream fields(line);
    std::string name;
    if (!(fields >> name)) continue;
    // A repeated name extends its row; a name without numbers gets no row.
    for (float number; fields >> number;) table[name].push_back(number);
  }
  return table;
}

}  // namespace platform::home_menu
