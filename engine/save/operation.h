// The inside of the save service: the operation under way, and the state machine that runs it.
#pragma once

#include <array>
#include <span>

#include "engine/save/save_service.h"

namespace qorMC {

enum eMCState : int {
  kMC_None = 0,
  kMC_Create,  // The operation is being described.
  kMC_End,
  kMC_ChangeDir,
  kMC_GetStatus,
  kMC_Corrupt,
  kMC_Wait,  // The last message stays up until it could be read.
  kMC_CheckSpace,
  kMC_CreateDir,
  kMC_NoSpace,
  kMC_NoInodes,
  kMC_SaveFailed,
  kMC_Write,
  kMC_Saved,
  kMC_NoFile,
  kMC_Read,
  kMC_CorruptFile,
  kMC_Loaded,
  kMC_Delete,
  kMC_Deleted,
  kMC_Failed,  // The flash memory gave a result that the step has no answer to.
};

inline constexpr int MAX_FILES = 3;

struct FileRecord {
  char name[NAND_MAX_PATH];
  void* data;
  int size;
  bool bExists;
  eMCFile kind;
  Validator validator;
};

struct Operation {
  std::span<FileRecord> Files() { return std::span(filelist).first(nfiles); }

  eMCOp op = kMCOp_Save;
  eMCState state = kMC_None;
  char dir[NAND_MAX_PATH] = {};
  bool bDirExists = false;
  int nfiles = 0;
  int nicons = 0;
  std::array<FileRecord, MAX_FILES> filelist = {};
  Callback callback = nullptr;
  void* pUser = nullptr;
};

// The commands that a file goes through as it is written or read.
enum class Step { kCreate, kOpen, kWriteData, kWriteCRC, kReadBody, kReadTail, kClose };

struct StateData {
  int file = 0;
  Step step = Step::kOpen;
  bool bDamaged = false;

  int blocksNeeded = 0;
  uint32_t spaceAnswer = 0;

  // After kMC_Wait comes nextState; when that is kMC_End, with this result.
  eMCState nextState = kMC_End;
  eMCError result = kMCError_None;

  int corruptUpdates = 0;
  float timer = 0.0f;  // Seconds since the last SwitchState.
  NANDFileInfo fileInfo;
  NANDStatus status;
  alignas(32) std::array<uint8_t, 64> words = {};  // A file's tail and its CRC.
};

extern Operation g_Operation;
extern StateData g_StateData;
extern NANDBanner g_Banner;
extern NANDCommandBlock g_CmdBlock;

// Shows the state's prompt and starts its work.
void SwitchState(eMCState state);
void WaitThen(eMCState state);
void WaitThenEnd(eMCError result);
void EndMCOp(eMCError result, int value);

void MsgBox(eMCMsg msg, eMCMsg button1, eMCMsg button2, eMCMsg button3, int arg);
void MsgResultCallback(int answer);

// For the states in which IsExecuting is true: issues the first command, and takes each result.
void StartCommands();
void NANDCallback(long result, NANDCommandBlock* block);

}  // namespace qorMC
