/*
 * Feeds ReadCommandLine made-up words and environments, and checks the options, the exit status
 * and the default directories that come back.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

CommandLine Read(std::vector<const char*> words) {
  // The reader gets its words as main does, with the program's name in front.
  words.insert(words.begin(), "glimmerball");
  return ReadCommandLine(static_cast<int>(words.size()), const_cast<char**>(words.data()));
}

TEST(Process, OptionsAreTakenOrEndTheProgram) {
  // --disc takes the next word whatever it looks like, so --help is a directory here and sets no
  // exit status.
  const CommandLine line = Read({"--save-dir", "saves", "--fullscreen", "--disc", "--help"});
  EXPECT_EQ(line.exitStatus, std::nullopt);
  EXPECT_EQ(line.options.saveDir, "saves");
  EXPECT_EQ(line.options.discDir, "--help");
  EXPECT_TRUE(line.options.fullscreen);

  EXPECT_EQ(Read({"--help"}).exitStatus, 0);
  EXPECT_EQ(Read({"--disc"}).exitStatus, 2);
  EXPECT_EQ(Read({"--windowed"}).exitStatus, 2);
}

TEST(Process, TheDefaultPlacesDoNotDependOnTheWorkingDirectory) {
  setenv("HOME", "/home/dancer", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Read({}).options.saveDir, "/data/glimmerball");
  // A relative XDG_DATA_HOME is passed over for .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(Read({}).options.saveDir, "/home/dancer/.local/share/glimmerball");
  EXPECT_TRUE(Read({}).options.discDir.is_absolute());
}

}  // namespace
}  // namespace platform
