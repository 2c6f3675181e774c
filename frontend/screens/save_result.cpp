/*
 * Starts a save of the profile and, in the callback, acts on the two results that need more than a
 * message.
 */
#include "frontend/screens/save_result.h"

#include "engine/app/mem_card.h"
#include "engine/app/reset.h"
#include "frontend/menu/pointer.h"

namespace Frontend {
namespace {

void MemCardCallback(void* /*user*/, qorMC::eMCError result, int /*value*/) {
  if (result == qorMC::kMCError_NoSpaceQuit) glmrReset(kResetSystemMenu);
  if (result == qorMC::kMCError_Corrupt) PointerSetState(kPointerOff);
}

}  // namespace

void SaveProfile() { MemCard::Save(MemCardCallback, nullptr); }

void SaveProfileIfAccepted(void* /*data*/, int answer) {
  // Zero is the first button; other answers save nothing.
  if (answer == 0) SaveProfile();
}

}  // namespace Frontend
