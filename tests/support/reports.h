// The game's assertion reports. A test fails on any report that it has not taken by its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

void CollectReports();

// Takes the reports that contain `text` and gives their number: EXPECT_TRUE(TakeReports("a.lua")).
int TakeReports(std::string_view text);
std::vector<std::string> TakeAllReports();

}  // namespace test
