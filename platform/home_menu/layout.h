// The Home menu's looks: named pieces of one picture sheet, and their places on the screen.
#pragma once

#include <string>

#include "platform/display.h"
#include "platform/home_menu.h"
#include "platform/home_menu/table.h"

namespace platform::home_menu {

// In the menu's space: from the centre of the screen, with y up.
struct Point {
  float x = 0.0f;
  float y = 0.0f;

  bool operator==(const Point&) const = default;
};

class Layout {
 public:
  // The sheet's texture lasts as long as the heap that holds `info.mem`.
  explicit Layout(const HBMDataInfo& info);

  // A name that the files lack is at the centre, has no size and draws nothing.
  Point Place(const std::string& name) const;
  // Whether the piece, centred on `centre`, covers the point.
  bool Covers(const std::string& piece, Point centre, Point point) const;
  void Draw(const std::string& piece, Point centre, float alpha) const;
  static void FillScreen(uint32_t rgb, float alpha);

  Point stretch{1.0f, 1.0f};

 private:
  GXRect OnSheet(const std::string& piece) const;
  GXRect OnScreen(const std::string& piece, Point centre) const;

  const GXTexObj* m_sheet = nullptr;
  Table m_pieces;
  Table m_places;
};

}  // namespace platform::home_menu
