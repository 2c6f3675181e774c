// The save service against a real directory.

#include "engine/save/save_service.h"

#include <gmock/gmock.h>

#include <csignal>

#include "platform/console.h"
#include "platform/flash/conditions.h"
#include "platform/os.h"
#include "tests/support/console_test.h"

namespace test {
namespace {

using namespace qorMC;
using platform::flash::Command;
using platform::flash::Intercept;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

constexpr int kSize = 36280;
constexpr float kFrame = 1.0f / 60.0f;

// The form of a saved file: the data, then its checksum with the most significant byte first, so
// it is four bytes longer than the data.
std::string Stored(const std::string& data) {
  const uint32_t crc = CalcCRC32(data.data(), static_cast<int>(data.size()));
  return data + char(crc >> 24) + char(crc >> 16) + char(crc >> 8) + char(crc);
}

// Starts an operation as the game would and plays the player's part. The service calls Show, which
// keeps the current prompt in m_prompt; Run steps frames and presses buttons until that prompt is
// kMCMsg_None. Begin clears m_messages and m_results, so both describe only the latest operation.
class SaveServiceTest : public ConsoleTest {
 protected:
  SaveServiceTest() {
    Init();
    SetMsgCallback(
        [](MsgCallbackParams prompt) { static_cast<SaveServiceTest*>(prompt.pUser)->Show(prompt); },
        this);
  }

  void Begin(eMCOp op) {
    m_messages.clear();
    m_results.clear();
    char home[NAND_MAX_PATH];
    NANDGetHomeDir(home);
    const auto done = [](void* self, eMCError result, int) {
      static_cast<SaveServiceTest*>(self)->m_results.push_back(result);
    };
    NewMCOp(op, home, done, this);
    AddFileToMCOp("profile", kMCFile_Data, m_data.data(), kSize);
    if (op == kMCOp_Save) {
      AddTextToMCOp(kMCText_Title, "Hi");
      // The picture and the icons are destroyed before BeginMCOp runs, so AddFileToMCOp has to
      // take their bytes during the call. Each icon is filled with its own digit, which shows in
      // the finished banner where one ends and the next begins.
      std::string picture(NAND_BANNER_TEXTURE_SIZE, 'P');
      AddFileToMCOp(nullptr, kMCFile_Banner, picture.data(), NAND_BANNER_TEXTURE_SIZE);
      for (char frame = '1'; frame <= '8'; ++frame) {
        std::string icon(NAND_BANNER_ICON_SIZE, frame);
        AddFileToMCOp(nullptr, kMCFile_Icon, icon.data(), NAND_BANNER_ICON_SIZE);
      }
    }
    BeginMCOp();
  }

  // Plays for at most 20 seconds, choosing that button wherever there are two.
  std::optional<eMCError> Run(eMCOp op, int answer = 0) {
    Begin(op);
    // Without a prompt the loop is not entered, so an operation that shows nothing has to finish
    // inside Begin. The limit of 1200 frames ends the run when a message stays up.
    for (m_frames = 0; m_prompt.msg != kMCMsg_None && m_frames < 1200; ++m_frames) {
      VIWaitForRetrace();
      Update(kFrame);
      if (m_prompt.button1) m_prompt.resultCallback(m_prompt.button2 ? answer : 0);
    }
    EXPECT_LE(m_results.size(), 1u);
    return m_results.empty() ? std::nullopt : std::optional(m_results[0]);
  }

  // Acts at the flash command with that number, counted from 0.
  static void AtCommand(int number, std::function<std::optional<int>()> act) {
    // The counter lives in the lambda and starts at 0 with each AtCommand. Commands other than the
    // chosen one get nullopt and are carried out as usual.
    Intercept([=, seen = 0](Command) mutable { return seen++ == number ? act() : std::nullopt; });
  }

  int CountCommands(eMCOp op) {
    int count = 0;
    Intercept([&](Command) {
      ++count;
      return std::nullopt;
    });
    Run(op);
    // The lambda refers to the local count, so it must be taken out before this returns.
    Intercept(nullptr);
    return count;
  }

  void PutOldSave() { WriteFile(File(), m_old); }
  fs::path File() const { return SaveDir() / "profile"; }

  const std::string m_old = Stored(std::string(kSize, 'o'));
  std::string m_data = std::string(kSize - 3, 'n') + "end";
  std::vector<eMCMsg> m_messages;
  std::vector<eMCError> m_results;
  MsgCallbackParams m_prompt = {};
  int m_argument = 0;
  int m_frames = 0;

 private:
  void Show(const MsgCallbackParams& prompt) {
    // Compared with the old m_prompt before that is replaced, so a message shown several times in
    // a row is recorded once.
    if (prompt.msg != kMCMsg_None && prompt.msg != m_prompt.msg) m_messages.push_back(prompt.msg);
    if (prompt.arg) m_argument = prompt.arg;
    m_prompt = prompt;
  }
};

TEST(Crc32, GivesTheCheckValue) {
  // The CRC-32 of zlib gives 0xCBF43926 for these digits. The two cannot be swapped: a file summed
  // with one fails the check of the other.
  EXPECT_EQ(CalcCRC32("123456789", 9), 0x89A1897Fu);
  EXPECT_EQ(CalcCRC32("1", -1), 0u);
}

TEST_F(SaveServiceTest, AFirstSaveCreatesTheDirectoryAndBothFiles) {
  EXPECT_EQ(Run(kMCOp_Save), kMCError_None);
  EXPECT_THAT(m_messages, ElementsAre(kMCMsg_Checking, kMCMsg_Saving, kMCMsg_Saved));
  EXPECT_NEAR(m_frames, 240, 6) << "two seconds for each message";
  EXPECT_TRUE(ReadFile(File()) == Stored(m_data));

  const std::string banner = ReadFile(SaveDir() / "banner.bin");
  // A header of 0x20 bytes, 0x80 of text, a picture of 0x6000 and eight icons of 0x1200 make
  // 0xF0A0, or 61600. The text is UTF-16 with the high byte first. The two-byte checks read across
  // a border: from the picture into the first icon, then from the seventh icon into the eighth.
  ASSERT_EQ(banner.size(), 61600u);
  EXPECT_EQ(banner.substr(4, 6), std::string("\0\0\0\0\x15\x55", 6));
  EXPECT_EQ(banner.substr(0x20, 0x80), std::string("\0H\0i", 4) + std::string(0x7C, '\0'));
  EXPECT_EQ(banner.substr(0x609F, 2), "P1");
  EXPECT_EQ(banner.substr(0x60A0 + 7 * 0x1200 - 1, 2), "78");
  // The profile and the banner; a leftover profile.new would make it three.
  EXPECT_EQ(std::distance(fs::directory_iterator(SaveDir()), {}), 2);
}

TEST_F(SaveServiceTest, OperationsWithAndWithoutASave) {
  for (const eMCOp op : {kMCOp_Exists, kMCOp_CheckDir, kMCOp_Load, kMCOp_Delete}) {
    EXPECT_EQ(Run(op), kMCError_NotFound) << op;
    EXPECT_GE(m_frames, 120);
  }

  fs::create_directory(SaveDir());
  EXPECT_EQ(Run(kMCOp_CheckDir), kMCError_None);
  EXPECT_EQ(Run(kMCOp_Exists), kMCError_NotFound);
  EXPECT_EQ(Run(kMCOp_Delete), kMCError_NotFound);
  EXPECT_EQ(Run(kMCOp_Load), kMCError_NotFound);
  EXPECT_THAT(m_messages, ElementsAre(kMCMsg_Checking, kMCMsg_NoFile));

  PutOldSave();
  EXPECT_EQ(Run(kMCOp_Exists), kMCError_None);
  EXPECT_EQ(Run(kMCOp_Load), kMCError_None);
  EXPECT_THAT(m_messages, ElementsAre(kMCMsg_Checking, kMCMsg_Loading, kMCMsg_Loaded));
  // The load leaves out the checksum, so adding it again must give the bytes of the file.
  EXPECT_TRUE(Stored(m_data) == m_old);
  EXPECT_EQ(Run(kMCOp_Delete), kMCError_Deleted);
  EXPECT_THAT(m_messages, ElementsAre(kMCMsg_Checking, kMCMsg_Deleting, kMCMsg_Deleted));
  EXPECT_FALSE(fs::exists(File()));

  for (const eMCOp op : {kMCOp_CheckSpace, kMCOp_GetSize}) {
    EXPECT_EQ(Run(op), kMCError_None);
    EXPECT_THAT(m_messages, IsEmpty());
  }
}

TEST_F(SaveServiceTest, ADamagedFileIsKeptOrDeletedAsThePlayerChooses) {
  std::string changed = m_old;
  changed[100] ^= 1;
  // One flipped bit, a missing checksum, one byte too many and an empty file.
  for (const std::string& bytes : {changed, m_old.substr(0, kSize), m_old + "x", std::string()}) {
    SCOPED_TRACE(bytes.size());
    WriteFile(File(), bytes);
    EXPECT_EQ(Run(kMCOp_Load, 0), kMCError_Damaged);
    EXPECT_THAT(m_messages, ElementsAre(kMCMsg_Checking, kMCMsg_Loading, kMCMsg_CorruptFile));
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_EQ(Run(kMCOp_Load, 1), kMCError_Deleted);
    EXPECT_FALSE(fs::exists(File()));
  }
}

TEST_F(SaveServiceTest, OnlyNewFilesNeedRoom) {
  // A first save needs 7 blocks and 3 inodes, for the directory and two files. With 6 blocks free
  // the prompt's argument is 7 - 6 = 1, the number of blocks lacking.
  platform::flash::SetFreeSpace({{.blocks = 6, .inodes = 3}});
  EXPECT_EQ(Run(kMCOp_Save, 0), kMCError_NoSpaceContinue);
  EXPECT_EQ(m_messages.back(), kMCMsg_NoSpace);
  EXPECT_EQ(m_argument, 1);
  platform::flash::SetFreeSpace({{.blocks = 7, .inodes = 2}});
  EXPECT_EQ(Run(kMCOp_Save, 1), kMCError_NoSpaceQuit);
  EXPECT_EQ(m_messages.back(), kMCMsg_NoInodes);

  platform::flash::SetFreeSpace({{.blocks = 7, .inodes = 3}});
  EXPECT_EQ(Run(kMCOp_Save), kMCError_None);
  platform::flash::SetFreeSpace({{.blocks = 0, .inodes = 0}});
  EXPECT_EQ(Run(kMCOp_Save), kMCError_None);
}

TEST_F(SaveServiceTest, ABusyCommandIsIssuedAgain) {
  // The flag flips at each call, so every command is refused once and carried out at the second
  // attempt.
  Intercept([busy = false](Command) mutable {
    busy = !busy;
    return busy ? std::optional<int>(NAND_RESULT_BUSY) : std::nullopt;
  });
  const std::string saved = m_data;
  EXPECT_EQ(Run(kMCOp_Save), kMCError_None);
  m_data.assign(kSize, '?');
  EXPECT_EQ(Run(kMCOp_Load), kMCError_None);
  EXPECT_TRUE(m_data == saved);
  EXPECT_EQ(Run(kMCOp_Delete), kMCError_Deleted);
}

TEST_F(SaveServiceTest, AFailureAtAnyStepIsToldAndLeavesAWholeProfile) {
  // Leaves both files behind, so the count below is that of a save over an existing one.
  Run(kMCOp_Save);
  const int commands = CountCommands(kMCOp_Save);
  ASSERT_EQ(commands, 11);
  // A failure up to and including command 7 leaves the old file. From 8 on the new profile is
  // already in place, so the save is reported as failed although its data is there.
  constexpr int kProfileClosed = 7;
  for (int failing = 0; failing < commands; ++failing) {
    SCOPED_TRACE(failing);
    PutOldSave();
    AtCommand(failing, [] { return NAND_RESULT_ACCESS; });
    EXPECT_EQ(Run(kMCOp_Save), kMCError_Failed);
    EXPECT_EQ(m_messages.back(), kMCMsg_Failed);
    EXPECT_TRUE(ReadFile(File()) == (failing <= kProfileClosed ? m_old : Stored(m_data)));
  }
}

TEST_F(SaveServiceTest, BeingKilledAtAnyStepLeavesAWholeProfileOrNone) {
  // Counted on a first save. A save over the old profile must issue at least as many commands,
  // because EXPECT_EXIT fails if the child process lives on.
  const int commands = CountCommands(kMCOp_Save);
  for (const bool first : {true, false}) {
    for (int last = 0; last < commands; ++last) {
      fs::remove_all(SaveDir());
      if (!first) PutOldSave();
      AtCommand(last, [] { return std::raise(SIGKILL); });
      // The child process dies without cleaning up, but it uses the same directory, so the parent
      // can look at what was left there.
      EXPECT_EXIT(Run(kMCOp_Save), ::testing::KilledBySignal(SIGKILL), "");
      const bool unchanged = first ? !fs::exists(File()) : ReadFile(File()) == m_old;
      EXPECT_TRUE(unchanged || ReadFile(File()) == Stored(m_data)) << last;
    }
  }
}

TEST_F(SaveServiceTest, ASaveDirectoryThatCannotBeUsedFails) {
  WriteFile(SaveDir(), "a file is in the way");
  EXPECT_EQ(Run(kMCOp_Save), kMCError_Failed);
}

TEST_F(SaveServiceTest, ADiskTooFullForTheNewCopyFailsAndCanBeTriedAgain) {
  PutOldSave();
  // Writes to /dev/full fail with ENOSPC on Linux. The second save can only succeed if the link is
  // out of the way by then.
  fs::create_symlink("/dev/full", SaveDir() / "profile.new");
  EXPECT_EQ(Run(kMCOp_Save), kMCError_Failed);
  EXPECT_TRUE(ReadFile(File()) == m_old);
  EXPECT_EQ(Run(kMCOp_Save), kMCError_None);
}

TEST_F(SaveServiceTest, RunningOutOfRoomWhileWritingLeavesItsMessageUp) {
  PutOldSave();
  Intercept([](Command command) {
    return command == Command::kWrite ? std::optional<int>(NAND_RESULT_MAXBLOCKS) : std::nullopt;
  });
  EXPECT_EQ(Run(kMCOp_Save), std::nullopt);
  EXPECT_EQ(m_prompt.msg, kMCMsg_SaveFailed);
  EXPECT_FALSE(IsExecuting()) << "or the player could not quit";
  EXPECT_TRUE(ReadFile(File()) == m_old);
}

TEST_F(SaveServiceTest, CorruptFlashStopsTheConsole) {
  PutOldSave();
  AtCommand(1, [] { return NAND_RESULT_CORRUPT; });
  // The panic cuts the inner Run short, so m_results is read directly. It shows that the result
  // was handed over before the console stopped.
  EXPECT_EQ(platform::Run([&] { Run(kMCOp_Load); }), platform::Exit::kPanic);
  EXPECT_EQ(m_prompt.msg, kMCMsg_Corrupt);
  EXPECT_THAT(m_results, ElementsAre(kMCError_Corrupt));
}

}  // namespace
}  // namespace test
