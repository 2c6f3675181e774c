// The save service: one asynchronous operation on the flash memory at a time, with every step
// shown to the player. Describe it with NewMCOp and the Add functions, then call BeginMCOp.
#pragma once

#include <cstdint>

#include "platform/flash.h"

namespace qorMC {

enum eMCOp : int {
  kMCOp_Save = 0,
  kMCOp_Exists = 1,
  kMCOp_CheckDir = 2,
  kMCOp_Load = 3,
  kMCOp_Delete = 4,
  kMCOp_CheckSpace = 5,
  kMCOp_GetSize = 6,
};

enum eMCError : int {
  kMCError_None = 0,
  kMCError_NotFound = 1,
  kMCError_OtherData = 2,        // Never given on this console.
  kMCError_Failed = 3,           // The flash memory refused; the player has been told.
  kMCError_NoSpaceContinue = 4,  // No room, and the player goes on without saving.
  kMCError_NoSpaceQuit = 6,      // No room, and the player leaves to make some.
  kMCError_Damaged = 7,          // The player keeps a damaged file.
  kMCError_Corrupt = 9,          // The flash memory itself is damaged; the console will stop.
  kMCError_Deleted = 10,
};

// Messages and button labels. Each is the interface string kFirstMsgString + its number.
enum eMCMsg : int {
  kMCMsg_None = 0,  // As a message, closes the prompt.
  kMCMsg_Ok = 1,
  kMCMsg_Failed = 5,
  kMCMsg_ContinueWithoutSaving = 6,
  kMCMsg_KeepFile = 7,
  kMCMsg_Checking = 8,
  kMCMsg_NoSpace = 9,
  kMCMsg_NoInodes = 10,
  kMCMsg_Saving = 11,
  kMCMsg_Corrupt = 12,
  kMCMsg_SaveFailed = 13,
  kMCMsg_Saved = 14,
  kMCMsg_NoFile = 15,
  kMCMsg_Loading = 16,
  kMCMsg_CorruptFile = 17,
  kMCMsg_Loaded = 18,
  kMCMsg_Quit = 19,
  kMCMsg_DeleteFile = 20,
  kMCMsg_Deleting = 21,
  kMCMsg_Deleted = 22,
};
inline constexpr int kFirstMsgString = 291;

enum eMCText : int { kMCText_Title = 0, kMCText_Subtitle = 1 };
enum eMCFile : int { kMCFile_Data = 0, kMCFile_Icon = 1, kMCFile_Banner = 2 };

struct MsgCallbackParams {
  void* pUser;
  eMCMsg msg;
  int arg;  // A number for the message's text, when above 0.
  eMCMsg button1;
  eMCMsg button2;
  eMCMsg button3;
  void (*resultCallback)(int answer);  // Takes the chosen button's position.
};

using Callback = void (*)(void* user, eMCError result, int value);
// Whether a file that was read back with the right CRC also makes sense.
using Validator = bool (*)(const void* data);

void Init();
// Must be installed before the first operation.
void SetMsgCallback(void (*callback)(MsgCallbackParams), void* user);

void NewMCOp(eMCOp op, const char* dir, Callback callback, void* user);
void AddTextToMCOp(eMCText type, const char* text);
// A data file's buffer must outlive the operation; pictures are copied and need no name.
void AddFileToMCOp(const char* name, eMCFile kind, void* data, int size,
                   Validator validator = nullptr);
void BeginMCOp();

void Update(float dt);
// Whether a flash command is in flight. Only a wait (OSYieldThread) lets it complete.
bool IsExecuting();

uint32_t CalcCRC32(const void* data, int length);

}  // namespace qorMC
