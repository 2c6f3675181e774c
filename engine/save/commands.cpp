// The states' work on the flash memory: one command at a time, each issued when the one before
// has completed.

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/save/operation.h"
#include "engine/util/text.h"

namespace qorMC {
namespace {

constexpr uint8_t kPermissions = 0x34;
constexpr int kCRCSize = 4;
// The flash library reads in multiples of this, so the last few bytes are read with the CRC.
constexpr int kReadUnit = 32;
constexpr int kTailReadSize = kReadUnit + kCRCSize;

FileRecord& CurrentFile() { return g_Operation.filelist[g_StateData.file]; }
bool IsLastFile() { return g_StateData.file >= g_Operation.nfiles - 1; }
// Rounds down to whole read units: 100 bytes give a body of 96 and a tail of 4, and a file under
// 32 bytes has a body of 0.
int BodySize(const FileRecord& file) { return file.size / kReadUnit * kReadUnit; }

// Worked out from the buffer as it stands, high byte first: 0x12345678 becomes 12 34 56 78.
// Writing and checking both use it, so the byte order agrees.
std::array<uint8_t, kCRCSize> StoredCRC(const FileRecord& file) {
  const uint32_t crc = CalcCRC32(file.data, file.size);
  return {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
}

// Issuing

int IssueSpaceCheck() {
  // Counts only what has to be made: a missing directory and two missing files need 3 inodes.
  int inodes = g_Operation.bDirExists ? 0 : 1;
  // Cleared because a retry runs this again, and the sum would otherwise grow.
  g_StateData.blocksNeeded = 0;
  for (const FileRecord& file : g_Operation.Files()) {
    if (file.bExists) continue;
    ++inodes;
    g_StateData.blocksNeeded += (file.size + NAND_BLOCK_SIZE - 1) / NAND_BLOCK_SIZE;
  }
  return NANDCheckAsync(g_StateData.blocksNeeded, inodes, &g_StateData.spaceAnswer, NANDCallback,
                        &g_CmdBlock);
}

int IssueFileStep(const char* path) {
  const FileRecord& file = CurrentFile();
  NANDFileInfo* info = &g_StateData.fileInfo;
  uint8_t* words = g_StateData.words.data();
  const NANDAccess access = g_Operation.state == kMC_Write ? NAND_ACCESS_WRITE : NAND_ACCESS_READ;
  switch (g_StateData.step) {
    case Step::kCreate:
      return NANDCreateAsync(path, kPermissions, 0, NANDCallback, &g_CmdBlock);
    case Step::kOpen:
      return NANDOpenAsync(path, info, access, NANDCallback, &g_CmdBlock);
    case Step::kWriteData:
      return NANDWriteAsync(info, file.data, file.size, NANDCallback, &g_CmdBlock);
    case Step::kWriteCRC:
      // The CRC goes through g_StateData because the write may still be running when this function
      // returns, and a local copy would be gone.
      std::ranges::copy(StoredCRC(file), words);
      return NANDWriteAsync(info, words, kCRCSize, NANDCallback, &g_CmdBlock);
    case Step::kReadBody:
      return NANDReadAsync(info, file.data, BodySize(file), NANDCallback, &g_CmdBlock);
    case Step::kReadTail:
      return NANDReadAsync(info, words, kTailReadSize, NANDCallback, &g_CmdBlock);
    case Step::kClose:
      break;
  }
  return NANDCloseAsync(info, NANDCallback, &g_CmdBlock);
}

int IssueForState() {
  // Holds the longest case exactly: two names of NAND_MAX_PATH - 1 characters, the slash and the
  // terminator.
  char path[2 * NAND_MAX_PATH];
  FormatText(path, "%s/%s", g_Operation.dir, CurrentFile().name);
  switch (g_Operation.state) {
    case kMC_ChangeDir:
      return NANDChangeDirAsync(g_Operation.dir, NANDCallback, &g_CmdBlock);
    case kMC_GetStatus:
      return NANDGetStatusAsync(path, &g_StateData.status, NANDCallback, &g_CmdBlock);
    case kMC_CheckSpace:
      return IssueSpaceCheck();
    case kMC_CreateDir:
      return NANDCreateDirAsync(g_Operation.dir, kPermissions, 0, NANDCallback, &g_CmdBlock);
    case kMC_Delete:
      return NANDDeleteAsync(path, NANDCallback, &g_CmdBlock);
    default:
      return IssueFileStep(path);
  }
}

// The command that the state, the current file and the step call for.
void Issue() {
  const int ret = IssueForState();
  // A command that is refused here is not retried; TryAgain serves only results that come through
  // NANDCallback.
  if (!QOR_ASSERT(ret == NAND_RESULT_OK)) WaitThen(kMC_Failed);
}

void Issue(Step step) {
  g_StateData.step = step;
  Issue();
}

void StartFile(int index) {
  g_StateData.file = index;
  if (g_Operation.state == kMC_Read) {
    QOR_ASSERT_TEXT(CurrentFile().bExists, "g_Operation.filelist[ g_StateData.data1 ].bExists");
  }
  // A file is created first only when a save finds it missing. States other than kMC_Write and
  // kMC_Read ignore the step.
  Issue(g_Operation.state == kMC_Write && !CurrentFile().bExists ? Step::kCreate : Step::kOpen);
}

// Makes the first existing file from `index` on the current one; false when there is none.
bool FindExistingFile(int index) {
  while (index < g_Operation.nfiles && !g_Operation.filelist[index].bExists) ++index;
  if (index >= g_Operation.nfiles) return false;
  g_StateData.file = index;
  return true;
}

// Completions

void OnDirectory(bool found) {
  g_Operation.bDirExists = found;
  if (found && g_Operation.op == kMCOp_CheckDir) return WaitThenEnd(kMCError_None);
  if (found) return WaitThen(kMC_GetStatus);
  // Without a directory no file can exist, so the status checks are skipped and bExists keeps the
  // false that AppendFile gave it.
  if (g_Operation.op == kMCOp_Save) return WaitThen(kMC_CheckSpace);
  WaitThenEnd(kMCError_NotFound);
}

void OnStatus(bool found) {
  CurrentFile().bExists = found;
  const eMCOp op = g_Operation.op;
  // For these two operations one missing file decides the answer; a save or delete notes it and
  // goes on to the next file.
  if (!found && op == kMCOp_Exists) return EndMCOp(kMCError_NotFound, 0);
  if (!found && op == kMCOp_Load) return SwitchState(kMC_NoFile);
  if (!IsLastFile()) return StartFile(g_StateData.file + 1);

  if (op == kMCOp_Save) return SwitchState(kMC_CheckSpace);
  if (op == kMCOp_Load) return SwitchState(kMC_Read);
  if (op == kMCOp_Exists) return EndMCOp(kMCError_None, 0);
  if (FindExistingFile(0)) return SwitchState(kMC_Delete);
  EndMCOp(kMCError_NotFound, 0);
}

void OnSpaceChecked() {
  const uint32_t answer = g_StateData.spaceAnswer;
  QOR_ASSERT_TEXT(!(answer & (NAND_CHECK_HOME_INSSPACE | NAND_CHECK_HOME_INSINODE)),
                  "!( g_StateData.data3 & NAND_CHECK_HOME_INSSPACE ) && "
                  "!( g_StateData.data3 & NAND_CHECK_HOME_INSINODE )");
  // With both shortages at once, the player hears of the space and not of the inodes.
  if (answer & NAND_CHECK_SYS_INSSPACE) return SwitchState(kMC_NoSpace);
  if (answer & NAND_CHECK_SYS_INSINODE) return SwitchState(kMC_NoInodes);
  SwitchState(g_Operation.bDirExists ? kMC_Write : kMC_CreateDir);
}

// Each completed step issues the next: a new data file goes through create, open, data, CRC and
// close, while an existing one starts at open. The default case is the completed close, which
// moves on to the next file.
void OnWriteStep() {
  switch (g_StateData.step) {
    case Step::kCreate:
      return Issue(Step::kOpen);
    case Step::kOpen:
      return Issue(Step::kWriteData);
    case Step::kWriteData:
      // The last file is the banner, which belongs to the console and has no CRC.
      return Issue(IsLastFile() ? Step::kClose : Step::kWriteCRC);
    case Step::kWriteCRC:
      return Issue(Step::kClose);
    default:
      return IsLastFile() ? WaitThen(kMC_Saved) : StartFile(g_StateData.file + 1);
  }
}

// Completes the file's buffer, and tells whether the file is sound.
bool TakeTail(long count) {
  const FileRecord& file = CurrentFile();
  const int tailSize = file.size - BodySize(file);
  // The length must match to the byte, so a file that is too short or too long fails before
  // anything is copied. For 100 bytes the tail is 4, and count must be 8.
  if (count - kCRCSize != tailSize) return false;

  const std::span<const uint8_t> words = g_StateData.words;
  // The CRC covers the whole buffer, so the tail has to be in place before StoredCRC runs. The
  // validator then sees only data whose CRC matched.
  std::ranges::copy(words.first(tailSize), static_cast<uint8_t*>(file.data) + BodySize(file));
  return std::ranges::equal(StoredCRC(file), words.subspan(tailSize, kCRCSize)) &&
         (!file.validator || file.validator(file.data));
}

void OnReadStep(long count) {
  switch (g_StateData.step) {
    case Step::kOpen:
      return Issue(Step::kReadBody);
    case Step::kReadBody:
      // A short body makes the tail pointless, but the file is still closed before the player is
      // told.
      g_StateData.bDamaged = count < BodySize(CurrentFile());
      return Issue(g_StateData.bDamaged ? Step::kClose : Step::kReadTail);
    case Step::kReadTail:
      g_StateData.bDamaged = !TakeTail(count);
      return Issue(Step::kClose);
    default:
      // The load stops at the first damaged file, and g_StateData.file stays on it for
      // DeleteDamagedFile. Files before it are already in their buffers.
      if (g_StateData.bDamaged) return WaitThen(kMC_CorruptFile);
      return IsLastFile() ? WaitThen(kMC_Loaded) : StartFile(g_StateData.file + 1);
  }
}

void OnSuccess(long count) {
  switch (g_Operation.state) {
    case kMC_ChangeDir:
      return OnDirectory(true);
    case kMC_GetStatus:
      return OnStatus(true);
    case kMC_CheckSpace:
      return OnSpaceChecked();
    case kMC_CreateDir:
      return SwitchState(kMC_Write);
    case kMC_Write:
      return OnWriteStep();
    case kMC_Read:
      return OnReadStep(count);
    default:
      return FindExistingFile(g_StateData.file + 1) ? Issue() : WaitThen(kMC_Deleted);
  }
}

// The states differ in what a repeat redoes. kMC_ChangeDir comes back through the wait, the space
// check and the directory's creation start afresh at once, and the rest repeat the one command, so
// that a read or write keeps its file and step.
void TryAgain() {
  const eMCState state = g_Operation.state;
  if (state == kMC_ChangeDir) return WaitThen(state);
  if (state == kMC_CheckSpace || state == kMC_CreateDir) return SwitchState(state);
  Issue();
}

struct ErrorRule {
  eMCState state;
  NANDResult result;
  eMCState next;
};

// Results whose meaning depends on the state: NAND_RESULT_MAXFILES in kMC_Write leads to
// kMC_SaveFailed, but in kMC_Read to kMC_Failed.
constexpr ErrorRule kErrorRules[] = {
    {kMC_CreateDir, NAND_RESULT_MAXFILES, kMC_SaveFailed},
    {kMC_Write, NAND_RESULT_MAXBLOCKS, kMC_SaveFailed},
    {kMC_Write, NAND_RESULT_MAXFILES, kMC_SaveFailed},
    {kMC_Read, NAND_RESULT_ECC_CRIT, kMC_CorruptFile},
    {kMC_Read, NAND_RESULT_AUTHENTICATION, kMC_CorruptFile},
};

// A file that was being written is left open: closing it would put it in the old one's place.
void OnError(long result) {
  const eMCState state = g_Operation.state;
  if (result == NAND_RESULT_BUSY || result == NAND_RESULT_ALLOC_FAILED) return TryAgain();
  // A missing directory or file is an answer in these two states, and an error in the others.
  if (result == NAND_RESULT_NOEXISTS && state == kMC_ChangeDir) return OnDirectory(false);
  if (result == NAND_RESULT_NOEXISTS && state == kMC_GetStatus) return OnStatus(false);
  if (result == NAND_RESULT_CORRUPT) {
    return state == kMC_GetStatus ? SwitchState(kMC_Corrupt) : WaitThen(kMC_Corrupt);
  }
  for (const ErrorRule& rule : kErrorRules) {
    if (rule.state == state && rule.result == result) return WaitThen(rule.next);
  }
  WaitThen(kMC_Failed);
}

}  // namespace

void StartCommands() {
  g_StateData.bDamaged = false;
  if (g_Operation.state != kMC_Delete) return StartFile(0);
  // The result can be ignored: both ways into kMC_Delete leave at least one file marked as
  // existing.
  FindExistingFile(0);
  Issue();
}

void NANDCallback(long result, NANDCommandBlock* /*block*/) {
  // A result that arrives when no command is expected is dropped, so it cannot move the state
  // machine.
  if (!QOR_ASSERT(IsExecuting())) return;
  // Success is NAND_RESULT_OK or more, since a read returns its byte count.
  if (result >= NAND_RESULT_OK) {
    OnSuccess(result);
  } else {
    OnError(result);
  }
}

}  // namespace qorMC
