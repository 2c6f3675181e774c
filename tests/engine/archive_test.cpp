/*
 * Writes small archives to a test disc and reads them back through qorIO::Loader, to check how
 * entries are found, where a read stops and what damage does to a lookup. InsertDisc supplies the
 * first archive, and IO::EndLoadPhase moves lookups on to arc2_wii.bin. TakeReports counts
 * matching error reports and clears them, so that each pass of a loop counts afresh.
 */
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "platform/disc/drive.h"
#include "tests/support/console_test.h"

namespace {

using ArchiveTest = test::ConsoleTest;

std::string Contents(const char* name) {
  const std::span<char> bytes = qorIO::Loader(name).ReadAll();
  return {bytes.begin(), bytes.end()};
}

TEST_F(ArchiveTest, FindsNamesInAnyOrderAndCaseWithOrWithoutSlash) {
  const std::string large(300'001, 'x');
  InsertDisc({{"People.lua", "one"}, {"large", large}, {"/OSD/SONGS.LUA", "two"}});
  EXPECT_EQ(Contents("/osd/songs.lua"), "two");
  EXPECT_EQ(Contents("people.lua"), "one");
  EXPECT_EQ(Contents("OSD/songs.lua"), "two");
  EXPECT_EQ(Contents("/large"), large);
}

TEST_F(ArchiveTest, ReadsStayInsideTheEntryAndClosingSkipsTheRest) {
  InsertDisc({{"a", "0123456789"}, {"b", "next"}});
  char buffer[32];
  {
    qorIO::Loader file("a");
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(file.Remaining(), 6u);
  }
  // The first loader closed with six bytes of "a" unread. The request for 32 bytes still gets just
  // the four of "b".
  EXPECT_EQ(qorIO::Loader("b").Read(buffer, sizeof buffer), 4u);
}

TEST_F(ArchiveTest, MissingOrDamagedEntryIsReportedAndTheRestStillReads) {
  // An entry is a name line, a size line and its bytes. The first two endings merely lack the
  // wanted entry. The others give it a negative size, a size past the end or no size, or put an
  // overlong name before it that stops the search.
  const std::string endings[] = {
      "ARCHIVE_EOF\n",     "",         "wanted\n-5\nabc\n",
      "wanted\n99\nabc\n", "wanted\n", std::string(300, 'n') + "\n1\nx\nwanted\n1\nx\n",
  };
  InsertDisc({});
  for (const std::string& ending : endings) {
    SCOPED_TRACE(ending);
    test::WriteFile(DiscDir() / "arc2_wii.bin", "first\n  3\nabc\nsecond\n1\nd\n" + ending);
    IO::EndLoadPhase();
    EXPECT_EQ(Contents("second"), "d");
    EXPECT_EQ(Contents("first"), "abc");
    EXPECT_EQ(Contents("wanted"), "");
    EXPECT_EQ(test::TakeReports("wanted is not in arc2_wii.bin"), 1);
    EXPECT_EQ(Contents("second"), "d");
    const bool damaged = ending.find("wanted") != std::string::npos;
    EXPECT_EQ(test::TakeReports("arc2_wii.bin is damaged") > 0, damaged);
  }
}

TEST_F(ArchiveTest, HostDriveReadsTheDiscsOwnFilesThenReturnsToTheArchiveItLeft) {
  InsertDisc({{"a", "first archive"}});
  test::WriteFile(DiscDir() / "arc2_wii.bin", test::MakeArchive({{"a", "second archive"}}));
  test::WriteFile(DiscDir() / "Video/Clip.bik", std::string(100, 'v'));
  test::WriteFile(DiscDir() / "../outside", "x");

  IO::UseHostDrive(true);
  // A repeated switch must not overwrite the remembered archive, or switching back would have
  // nothing to return to.
  IO::UseHostDrive(true);
  EXPECT_EQ(platform::disc::OpenFileCount(), 0);
  EXPECT_EQ(Contents("/video/clip.BIK"), std::string(100, 'v'));
  EXPECT_FALSE(IO::GetDrive()->Exists("../outside"));
  // Still in start-up: the rest of it must come from the first archive.
  IO::UseHostDrive(false);
  EXPECT_EQ(Contents("a"), "first archive");

  IO::EndLoadPhase();
  IO::UseHostDrive(true);
  EXPECT_EQ(Contents("/video/clip.BIK"), std::string(100, 'v'));
  IO::UseHostDrive(false);
  EXPECT_EQ(Contents("a"), "second archive");
}

}  // namespace
