// The states as the player meets them: their prompts, the answers, and the waits in between.

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"
#include "engine/save/operation.h"
#include "platform/os.h"

namespace qorMC {
namespace {

constexpr float kShortestMessageSeconds = 2.0f;
// Enough frames for the message to reach the screen.
constexpr int kUpdatesBeforePanic = 5;
// The console's menu counts space in units of 128 KiB.
constexpr int kBlocksPerUnit = 8;

struct Prompt {
  eMCState state;
  eMCMsg msg;
  eMCMsg button1 = kMCMsg_None;
  eMCMsg button2 = kMCMsg_None;
};

// A state that is not listed leaves the message on screen as it is. The order of the buttons
// matters, since MsgResultCallback takes 0 for the first.
constexpr Prompt kPrompts[] = {
    {kMC_ChangeDir, kMCMsg_Checking},
    {kMC_GetStatus, kMCMsg_Checking},
    {kMC_Corrupt, kMCMsg_Corrupt},
    {kMC_CheckSpace, kMCMsg_Checking},
    {kMC_CreateDir, kMCMsg_Saving},
    {kMC_NoSpace, kMCMsg_NoSpace, kMCMsg_ContinueWithoutSaving, kMCMsg_Quit},
    {kMC_NoInodes, kMCMsg_NoInodes, kMCMsg_ContinueWithoutSaving, kMCMsg_Quit},
    {kMC_SaveFailed, kMCMsg_SaveFailed},
    {kMC_Write, kMCMsg_Saving},
    {kMC_Saved, kMCMsg_Saved, kMCMsg_Ok},
    {kMC_NoFile, kMCMsg_NoFile, kMCMsg_Ok},
    {kMC_Read, kMCMsg_Loading},
    {kMC_CorruptFile, kMCMsg_CorruptFile, kMCMsg_KeepFile, kMCMsg_DeleteFile},
    {kMC_Loaded, kMCMsg_Loaded, kMCMsg_Ok},
    {kMC_Delete, kMCMsg_Deleting},
    {kMC_Deleted, kMCMsg_Deleted, kMCMsg_Ok},
    {kMC_Failed, kMCMsg_Failed, kMCMsg_Ok},
};

// On entering one of these, SwitchState issues a command, and NANDCallback takes results only
// while one of them is current.
constexpr eMCState kExecutingStates[] = {
    kMC_ChangeDir, kMC_GetStatus, kMC_CheckSpace, kMC_CreateDir, kMC_Write, kMC_Read, kMC_Delete};

void (*g_MsgCallback)(MsgCallbackParams) = nullptr;
void* g_pMsgCBParam = nullptr;

void ShowPrompt(eMCState state) {
  const Prompt* prompt = std::ranges::find(kPrompts, state, &Prompt::state);
  if (prompt == std::end(kPrompts)) return;
  // Rounded up: 8 blocks are 1 unit and 9 are 2. It is the whole need of the new files, not what
  // is lacking.
  const int unitsNeeded = (g_StateData.blocksNeeded + kBlocksPerUnit - 1) / kBlocksPerUnit;
  MsgBox(prompt->msg, prompt->button1, prompt->button2, kMCMsg_None,
         state == kMC_NoSpace ? unitsNeeded : 0);
}

void Report(Callback callback, eMCError result, int value) {
  // The callback is null after a load, which has reported on entering kMC_Loaded, so EndMCOp does
  // not report it twice.
  if (callback) callback(g_Operation.pUser, result, value);
}

void DeleteDamagedFile() {
  // kMC_Delete removes each file marked as existing, so the mark is taken off the others to leave
  // them on the flash memory.
  for (int i = 0; i < g_Operation.nfiles; ++i) {
    if (i != g_StateData.file) g_Operation.filelist[i].bExists = false;
  }
  SwitchState(kMC_Delete);
}

}  // namespace

void Init() {
  g_Operation.state = kMC_None;
  // Clears the message callback, so SetMsgCallback has to come after Init.
  SetMsgCallback(nullptr, nullptr);
}

void SetMsgCallback(void (*callback)(MsgCallbackParams), void* user) {
  g_MsgCallback = callback;
  g_pMsgCBParam = user;
}

bool IsExecuting() { return std::ranges::count(kExecutingStates, g_Operation.state) != 0; }

void SwitchState(eMCState state) {
  g_StateData.timer = 0.0f;
  g_Operation.state = state;
  // What was loaded is in force while the player reads that it was.
  if (state == kMC_Loaded) Report(std::exchange(g_Operation.callback, nullptr), kMCError_None, 0);

  // The prompt comes before the work, because StartCommands can leave the state at once when a
  // command is refused.
  ShowPrompt(state);
  if (state == kMC_Corrupt) {
    g_StateData.corruptUpdates = 0;
    Report(g_Operation.callback, kMCError_Corrupt, 0);
  } else if (IsExecuting()) {
    StartCommands();
  }
}

// The timer runs on and the current message stays; Update makes the change.
void WaitThen(eMCState state) {
  g_StateData.nextState = state;
  g_Operation.state = kMC_Wait;
}

void WaitThenEnd(eMCError result) {
  g_StateData.result = result;
  WaitThen(kMC_End);
}

void EndMCOp(eMCError result, int value) {
  MsgBox(kMCMsg_None, kMCMsg_None, kMCMsg_None, kMCMsg_None, 0);
  // Set before the report, so that the callback may start a new operation with NewMCOp.
  g_Operation.state = kMC_End;
  Report(g_Operation.callback, result, value);
}

void Update(float dt) {
  g_StateData.timer += dt;
  if (g_Operation.state == kMC_Corrupt && ++g_StateData.corruptUpdates >= kUpdatesBeforePanic) {
    OSPanic(__FILE_NAME__, __LINE__, "System Memory Corrupt!");
  }
  if (g_Operation.state != kMC_Wait || g_StateData.timer < kShortestMessageSeconds) return;
  // kMC_End goes through EndMCOp because SwitchState would neither close the prompt nor report.
  if (g_StateData.nextState == kMC_End) {
    EndMCOp(g_StateData.result, 0);
  } else {
    SwitchState(g_StateData.nextState);
  }
}

void MsgBox(eMCMsg msg, eMCMsg button1, eMCMsg button2, eMCMsg button3, int arg) {
  if (!QOR_ASSERT(g_MsgCallback)) return;
  g_MsgCallback({g_pMsgCBParam, msg, arg, button1, button2, button3, MsgResultCallback});
}

void MsgResultCallback(int answer) {
  switch (g_Operation.state) {
    case kMC_NoSpace:
    case kMC_NoInodes:
      return EndMCOp(answer == 0 ? kMCError_NoSpaceContinue : kMCError_NoSpaceQuit, 0);
    case kMC_Saved:
    case kMC_Loaded:
      return EndMCOp(kMCError_None, 0);
    case kMC_NoFile:
      return EndMCOp(kMCError_NotFound, 0);
    case kMC_CorruptFile:
      return answer == 0 ? EndMCOp(kMCError_Damaged, 0) : DeleteDamagedFile();
    case kMC_Deleted:
      return EndMCOp(kMCError_Deleted, 0);
    case kMC_Failed:
      return EndMCOp(kMCError_Failed, 0);
    default:
      QOR_ASSERT(false);
  }
}

}  // namespace qorMC
