// The console's Home menu: a small pointer menu that the game opens over its own picture, and
// that offers to go back to the game, to restart it or to quit.
#pragma once

#include <cstdint>

#include "platform/input.h"

// The menu's resource files, which the game reads whole and keeps for as long as the menu exists.
// Each has a NUL behind it. content/art/home_menu.lua makes them.
struct HBMDataInfo {
  void* layoutBuf = nullptr;  // The sheet of pictures, in one language.
  void* spkSeBuf = nullptr;   // Sounds for the remotes' speakers, which a PC does not have.
  void* msgBuf = nullptr;     // Where each message and picture is on the sheet.
  void* configBuf = nullptr;  // Where they go on the screen.
  void* mem = nullptr;
  void (*soundCallback)(int sound) = nullptr;
  int backFlag = 0;
  int region = 0;
  int cursor = 0;
  int messageFlag = 0;
  uint32_t layoutBufSize = 0;
  uint32_t configBufSize = 0;
  uint32_t memSize = 0;
  float frameDelta = 0.0f;  // Retraces that each HBMCalc stands for.
  KPADPoint adjust;
  void* allocator = nullptr;
};

struct HBMRemote {
  const KPADStatus* kpad = nullptr;  // Null for a channel without a remote.
  KPADPoint pos;
  uint32_t devType = kWPADDevNotFound;
};

struct HBMControllerData {
  HBMRemote remotes[kWPADChannels];
};

enum HBMSelection : int {
  kHBMStillOpen = -1,
  kHBMBackToGame = 0,
  kHBMSystemMenu = 1,
  kHBMReset = 2,
};

void HBMCreate(const HBMDataInfo* info);
void HBMDelete();
// Whether the layout is stretched by HBMDataInfo::adjust.
void HBMSetAdjustFlag(bool adjust);

// Opens the menu.
void HBMInit();
// Advances it by a frame.
HBMSelection HBMCalc(const HBMControllerData* controllers);
// Draws in a space with the origin at the centre and y up, that reaches this far.
inline constexpr float kHBMHalfWidth = 304.0f;
inline constexpr float kHBMHalfHeight = 228.0f;
void HBMDraw();
// The program is about to end: silences the menu, which from now on draws only black.
void HBMStartBlackOut();

void HBMCreateMemorySound(const void* archive, void* memory, uint32_t memorySize);
void HBMDeleteSound();
// Starts the sounds that this frame's HBMCalc asked for.
void HBMUpdateSound();
