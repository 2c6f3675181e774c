// The game's operations on its one save file, the profile. Each shows the save service's prompts
// and ends by calling the callback, which may be null.
#pragma once

#include <cstdint>

#include "engine/save/save_service.h"

class MemCard {
 public:
  static void Init();

  static void Save(qorMC::Callback callback, void* user);
  // The frontend's profile changes only when the result is success.
  static void Load(qorMC::Callback callback, void* user);
  static void Exists(qorMC::Callback callback, void* user);
  static void Delete(qorMC::Callback callback, void* user);
  // On this console these two end at once, with success and the value 0.
  static void GetSize(qorMC::Callback callback, void* user);
  static void CheckSpace(qorMC::Callback callback, void* user);

 private:
  static void NewOp(qorMC::eMCOp op, qorMC::Callback callback, void* user);
  // Everything that a save holds; `image` is the profile's data, if any.
  static void AddSaveFiles(void* image);
  static void Callback(void* user, qorMC::eMCError result, int value);

  static char m_MCDir[NAND_MAX_PATH];
  static char m_ProfileName[NAND_MAX_PATH];
  static uint32_t m_saveIcon[NAND_BANNER_MAX_ICONS];
  static uint32_t m_saveBanner;
  static void* m_pSaveBuffer;
  static qorMC::Callback m_LastCallback;
  static qorMC::eMCOp m_LastOp;
};
