/*
 * Ends the program on request. The button callbacks only note which end is wanted; the waiting
 * loops find the note through HonourResetRequest and call glmrReset, which does the slow work
 * outside the callbacks.
 */
#include "engine/app/reset.h"

#include "engine/input/pad_manager.h"
#include "engine/save/save_service.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "platform/audio.h"
#include "platform/disc.h"
#include "platform/display.h"
#include "platform/home_menu.h"
#include "platform/os.h"

eResetState g_ResetState = kResetNone;

namespace {

constexpr int kCheckPending = -1;
constexpr int kNoDisc = 0;
constexpr float kSaveStepSeconds = 1.0f / 60.0f;

void DVDCheckCallback(int result, DVDCommandBlock* block) {
  *static_cast<int*>(block->userData) = result;
}

void BlackOutHomeMenu() {
  const Frontend::Frontend* fe = Frontend::g_FE;
  if (fe && fe->m_homeMenu && fe->m_homeMenu->m_bLoaded) HBMStartBlackOut();
}

// The main loop no longer runs at this point, so the service is driven from here in steps of a
// sixtieth of a second, yielding to let other threads work.
void FinishSaving() {
  while (qorMC::IsExecuting()) {
    qorMC::Update(kSaveStepSeconds);
    OSYieldThread();
  }
}

}  // namespace

void WiiInit() {
  OSSetResetCallback(ResetCallback);
  OSSetPowerCallback(PowerCallback);
}

void ResetCallback() { g_ResetState = kResetRestart; }

void PowerCallback() { g_ResetState = kResetPowerOff; }

void StopAllRumble() {
  // Slot 0 stands for the whole array: once it is filled, the loop takes the others to be filled
  // too.
  if (!qorIO::g_gamePad[0] || qorIO::PadManager::GetNextActivePadId(0) < 0) return;
  for (qorIO::Pad* pad : qorIO::g_gamePad) pad->StopRumble();
}

void glmrReset(eResetState state) {
  AXSetMasterVolume(0);
  int discCheck = kCheckPending;
  DVDCommandBlock checkBlock{.userData = &discCheck};
  // Started early, so that the disc is checked while the save finishes. The block and the result
  // live in this function, which waits for the answer before it uses it.
  if (state == kResetRestart) DVDCheckDiskAsync(&checkBlock, DVDCheckCallback);

  StopAllRumble();
  BlackOutHomeMenu();
  FinishSaving();

  if (state == kResetRestart) {
    while (discCheck == kCheckPending) OSYieldThread();
    // Without a disc there is nothing to restart from, so the system menu takes its place.
    if (discCheck == kNoDisc) state = kResetSystemMenu;
  }

  VISetBlack(true);
  // The black setting takes effect at the retrace after the flush, hence the wait.
  VIFlush();
  VIWaitForRetrace();

  if (state == kResetRestart) OSRestart(0);
  if (state == kResetSystemMenu) OSReturnToMenu();
  OSShutdownSystem();
}
