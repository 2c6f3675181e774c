/*
 * Checks how a line of the credits is turned into text, size, colour and a number of rows, with
 * tags that are not understood left in the text.
 */
#include <gtest/gtest.h>

#include "frontend/colours.h"
#include "frontend/screens/system/credits_screen.h"

namespace Frontend {
namespace {

TEST(Credits, MarkupIsTakenOffAndAnythingElseIsShownAsItStands) {
  // The platform tag drops the text up to the first bar and keeps later bars; a heading tag after
  // it still counts. Without a bar the line stays whole.
  const struct {
    const char* line;
    const char* shown;
    float size;
    bool heading;
    int rows;
  } kCases[] = {
      {"Thanks", "Thanks", 24, false, 1},
      {"", "", 24, false, 1},
      {"<H1>Big", "Big", 45, true, 1},
      {"<H3>Small", "Small", 24, true, 1},
      {"<PLATFORM_SPECIFIC>theirs|ours|too", "ours|too", 24, false, 1},
      {"<PLATFORM_SPECIFIC>theirs|<H2>ours", "ours", 27, true, 2},
      {"<PLATFORM_SPECIFIC>no bar", "<PLATFORM_SPECIFIC>no bar", 24, false, 1},
      {"<H4>unknown", "<H4>unknown", 24, false, 1},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.line);
    const CreditLine line = ParseCreditLine(expected.line);
    EXPECT_STREQ(line.text, expected.shown);
    EXPECT_EQ(line.size, expected.size);
    EXPECT_EQ(line.colour != WHITE, expected.heading);
    EXPECT_EQ(line.rows, expected.rows);
  }
}

}  // namespace
}  // namespace Frontend
