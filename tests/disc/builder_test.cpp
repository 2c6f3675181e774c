// The disc builder on small sources of its own: what it writes, what it redoes, how it fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/formats/texture_file.h"
#include "tests/support/paths.h"
#include "tools/disc/mastering.h"
#include "tools/disc/recipes.h"
#include "tools/disc/workshop.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test writes small Lua sources, builds them and reads what came out. Sources, cache and disc
// lie side by side in one temporary directory, so a later build in the same test meets the cache
// and the disc that the earlier ones left.
class BuilderTest : public testing::Test {
 protected:
  void Source(const char* name, std::string_view text) { test::WriteFile(content() / name, text); }
  std::vector<disc::Job> Jobs() const { return disc::LoadJobs(content()); }
  fs::path OnDisc(const char* name) const { return m_dir.path() / "disc" / name; }

  disc::Cache cache() const { return disc::Cache(m_dir.path() / "cache"); }

  // Returns how many files had to be made.
  int Build() const {
    // The jobs are loaded afresh, so each build sees the latest sources. MakeJobs comes first,
    // because MasterDisc takes the products from the cache. If making throws, mastering is not
    // reached. The count covers only what was made, so it can be 0 although the disc is written
    // again.
    const std::vector<disc::Job> jobs = Jobs();
    const int made = disc::MakeJobs(jobs, cache());
    disc::MasterDisc(jobs, cache(), OnDisc(""));
    return made;
  }

  // All that a failing build says.
  std::string Complaint() const {
    std::string thrown;
    testing::internal::CaptureStderr();
    try {
      Build();
    } catch (const std::exception& fault) {
      thrown = fault.what();
    }
    // This has to run whether or not the build threw, or the capture would stay open. Output from
    // a build that did not throw is dropped, so an empty result means success.
    const std::string printed = testing::internal::GetCapturedStderr();
    return thrown.empty() ? "" : printed + thrown;
  }

 private:
  fs::path content() const { return m_dir.path() / "content"; }

  test::TempDir m_dir;
};

TEST_F(BuilderTest, FilesGoToTheirArchivesInLoadOrderAndLeaveWithTheirRecipes) {
  Source("scripts/a.lua", "x = 1");
  Source("load_order.lua", "return { 'LATE/*', 'a.lua', '+late/b' }");
  Source("data/files.lua", R"(
    disc.script { name = "a.lua", archive = "start_up" }
    disc.file { name = "late/b", archive = "both", make = function() return "b\n" end }
    disc.file { name = "loose/c", archive = "disc", make = function() return "c" end })");
  Build();
  EXPECT_EQ(test::ReadFile(OnDisc("arc1_wii.bin")),
            "late/b\n2\nb\n\na.lua\n5\nx = 1\nlate/b\n2\nb\n\nARCHIVE_EOF\n");
  EXPECT_EQ(test::ReadFile(OnDisc("arc2_wii.bin")),
            "late/b\n2\nb\n\nlate/b\n2\nb\n\nARCHIVE_EOF\n");
  EXPECT_EQ(test::ReadFile(OnDisc("loose/c")), "c");

  // Only the disc loses the file, not the cache, so the next build makes nothing and still puts it
  // back.
  fs::remove(OnDisc("loose/c"));
  EXPECT_EQ(Build(), 0);
  EXPECT_TRUE(fs::exists(OnDisc("loose/c")));

  // Without recipes, '+late/b' has no earlier file to repeat, so the load order must be emptied as
  // well before a build succeeds. That build then clears away what the old recipes had put on the
  // disc.
  Source("data/files.lua", "");
  EXPECT_THAT(Complaint(), HasSubstr("load_order.lua: no earlier file is late/b"));
  Source("load_order.lua", "return {}");
  Build();
  EXPECT_EQ(test::ReadFile(OnDisc("arc2_wii.bin")), "ARCHIVE_EOF\n");
  EXPECT_FALSE(fs::exists(OnDisc("loose/c")));
}

// Each make function captures another function, which may capture a table in turn, so a job's key
// has to follow the whole chain.
TEST_F(BuilderTest, OnlyJobsThatReachAnEditAreMadeAgain) {
  Source("data/files.lua", R"(
    local words = require("words")
    for _, name in ipairs { "first", "second" } do
      local make = words[name]
      disc.file { name = name, archive = "disc", make = function() return make() end }
    end)");
  // The rows build on one another, as each is compared with the cache that the row before it left.
  // The first makes both files. The second changes only a comment, a local's name and an unused
  // entry, so nothing is made. The third changes the captured table and the fourth the code, and
  // both reach "second" alone.
  const struct {
    const char* words;
    int made;
    const char* second;
  } kEdits[] = {
      {"local t = {'x'} return {first = function() return 'a' end,"
       " second = function() return t[1] end}",
       2, "x"},
      {"-- Reworded.\nlocal list = {'x'}\nreturn {first = function() return 'a' end,\n"
       " second = function() return list[1] end, unused = 1}",
       0, "x"},
      {"local t = {'y'} return {first = function() return 'a' end,"
       " second = function() return t[1] end}",
       1, "y"},
      {"local t = {'y'} return {first = function() return 'a' end,"
       " second = function() return t[1]:upper() end}",
       1, "Y"},
  };
  for (const auto& edit : kEdits) {
    SCOPED_TRACE(edit.words);
    Source("words.lua", edit.words);
    EXPECT_EQ(Build(), edit.made);
    EXPECT_EQ(test::ReadFile(OnDisc("second")), edit.second);
  }
}

// "dance" states its length, so its pictures do not depend on the sound. "talk" states none, so a
// new soundtrack changes the key of its pictures too.
TEST_F(BuilderTest, ANewSoundtrackRedrawsOnlyPicturesThatFollowIt) {
  Source("videos/clips.lua", R"(
    local sample = require("sample")
    local function soundtrack() return sample:rep(4800), 48000, 1 end
    local function frame(c) c:paint("#ff0000") end
    disc.video { name = "dance", width = 16, height = 16, frame = frame, soundtrack = soundtrack,
                 seconds = 1 }
    disc.video { name = "talk", width = 16, height = 16, frame = frame, soundtrack = soundtrack })");
  Source("sample.lua", "return 'ab'");
  EXPECT_EQ(Build(), 2);
  // Kept from before the edit, since Jobs() always reads the current sources.
  const std::vector<disc::Job> before = Jobs();
  Source("sample.lua", "return 'cd'");
  EXPECT_EQ(Build(), 2);
  const std::vector<disc::Job> after = Jobs();
  EXPECT_EQ(after[0].picturesKey, before[0].picturesKey);
  EXPECT_NE(after[1].picturesKey, before[1].picturesKey);

  // With no room for anything extra, only files that the current jobs name survive. The pictures
  // of "dance" stay because their key is the same as before, while its old soundtrack goes.
  cache().Trim(disc::KeysOf(after), 0);
  EXPECT_TRUE(cache().Has(after[0].picturesKey));
  EXPECT_TRUE(cache().Has(after[0].soundtrackKey));
  EXPECT_FALSE(cache().Has(before[0].soundtrackKey));
}

TEST_F(BuilderTest, TheCacheKeepsWhatIsNeededAndTheNewestOfTheRest) {
  Source("data/word.lua", R"(
    local word = require("word")
    disc.file { name = "word", archive = "disc", make = function() return word end })");
  const auto buildWith = [&](const std::string& word) {
    Source("word.lua", "return '" + word + "'");
    return Build();
  };
  auto written = fs::file_time_type::clock::now();
  for (const char* word : {"needed", "older", "newer"}) {
    buildWith(word);
    // The times are set by hand, a second apart, so that the order of age does not hang on how
    // fast the builds run.
    fs::last_write_time(cache().PathOf(Jobs()[0].key), written += std::chrono::seconds(1));
  }
  // The sources ask for "needed" again, so its key is among those to keep although its file is the
  // oldest. The limit of 5 bytes then has room for just one of the other two words, and the newer
  // one wins.
  buildWith("needed");
  cache().Trim(disc::KeysOf(Jobs()), std::string_view("newer").size());
  EXPECT_EQ(buildWith("needed"), 0);
  EXPECT_EQ(buildWith("newer"), 0);
  EXPECT_EQ(buildWith("older"), 1);
}

// The picture is 16 pixels wide for a texture of 8, so its left half covers columns 0 to 7. Pixel
// (7, 7) is therefore the last painted one in its row and (8, 7) the first clear one. The alpha 80
// in the colour is hexadecimal, thus 128.
TEST_F(BuilderTest, ATextureHoldsItsDrawingAtTwiceItsSize) {
  Source("art/half.lua", R"(
    disc.texture { name = "half", archive = "disc", width = 8, height = 4,
      draw = function(c, width, height) c:rect(0, 0, width / 2, height):fill("#ff000080") end })");
  Build();
  const std::string text = test::ReadFile(OnDisc("half.tpl"));
  const formats::Bytes bytes(text.begin(), text.end());
  const auto file = formats::ReadTexture(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, 8);
  const formats::Image image = formats::DecodePicture(*file).value();
  ASSERT_EQ(image.width, 16);
  EXPECT_EQ(image.At(7, 7), (formats::Pixel{255, 0, 0, 128}));
  EXPECT_EQ(image.At(8, 7).a, 0);
}

TEST_F(BuilderTest, AMistakeIsNamedAndLeavesNoDisc) {
  // Names that differ only in case, such as 'x' and 'X', count as the same file.
  const struct {
    const char* job;
    const char* complaint;
  } kMistakes[] = {
      {"disc.file { name = 'x', archive = 'other' }", "x: archive must be"},
      {"disc.file { name = '../x', archive = 'disc' }", "may not hold two dots"},
      {"dot('x', print) dot('X', print)", "X.tpl: already declared"},
      {"dot('x', function(c) c:paint('red') end)", "red is not a colour"},
      {"dot('x', function(c) c:restore() end)", "x.tpl: drawing failed"},
      // These would make a job depend on something that its key leaves out.
      {"size = 3", "size must be local"},
      {"dot('x', function() require('late') end)", "require belongs outside"},
      {"local kept = picture.new(1, 1) dot('x', function(c) c:image(kept) end)",
       "x.tpl: it captures a userdata"},
      // The game would refuse the bank, and so silence its whole group: some 12 minutes of 48 kHz
      // stereo decode to more than a sound may take.
      {"disc.file { name = 'q.fsb', archive = 'game', make = function()"
       " return audio.bank { audio.silence(700) } end }",
       "q.fsb: sound 1 of the bank would not be played: it would decode to more than"},
  };
  const std::string kHelper =
      "local function dot(name, draw) disc.texture {"
      " name = name, archive = 'game', width = 1, height = 1, draw = draw } end\n";
  for (const auto& mistake : kMistakes) {
    SCOPED_TRACE(mistake.job);
    // The same file is overwritten each time, so a mistake never meets the one before it.
    Source("art/bad.lua", kHelper + mistake.job);
    EXPECT_THAT(Complaint(),
                AllOf(HasSubstr("content/art/bad.lua:"), HasSubstr(mistake.complaint)));
    // No build in this test succeeds, so an archive found here could only come from a failed one.
    EXPECT_FALSE(fs::exists(OnDisc("arc2_wii.bin")));
  }
}

}  // namespace
