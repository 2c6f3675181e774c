// The fixture under most tests: a console in its test form, with the heap stack and "main".
// The test's body is the console's main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/paths.h"
#include "tests/support/reports.h"

namespace test {

// Names and contents, in the order in which they are stored.
using Files = std::vector<std::pair<std::string, std::string>>;

std::string MakeArchive(const Files& files);
Files ReadArchive(const std::filesystem::path& path);

class ConsoleTest : public ::testing::Test {
 protected:
  // Starts with an empty disc in DiscDir() and an empty save directory.
  ConsoleTest();

  // Each puts a disc in and starts the file system, on the first archive.
  void InsertBuiltDisc();
  // Both archives hold `files`.
  void InsertDisc(const Files& files);

  std::filesystem::path DiscDir() const { return m_dir.path() / "disc"; }
  std::filesystem::path SaveDir() const { return m_dir.path() / "save"; }

 private:
  void SwitchOn(const std::filesystem::path& disc);

  TempDir m_dir;
};

}  // namespace test
