/*
 * Turns requests about the profile into operations of the save service. A request names the
 * operation with NewOp, adds the files it concerns and starts it with BeginMCOp; the service
 * answers through Callback, which completes a load or a save before it tells the caller. All
 * requests share one buffer, one remembered callback and one remembered operation, so a request
 * made before the last has ended would overwrite what Callback still needs. Init must come before
 * them all.
 */
#include "engine/app/mem_card.h"

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/memory/heaps.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/message_box.h"
#include "platform/display.h"

using Frontend::Profile;

char MemCard::m_MCDir[NAND_MAX_PATH];
char MemCard::m_ProfileName[NAND_MAX_PATH];
uint32_t MemCard::m_saveIcon[NAND_BANNER_MAX_ICONS];
uint32_t MemCard::m_saveBanner;
void* MemCard::m_pSaveBuffer;
qorMC::Callback MemCard::m_LastCallback;
qorMC::eMCOp MemCard::m_LastOp;

namespace {

constexpr char kTitle[] = "Glimmerball";

std::span<uint8_t, Profile::kImageSize> AsImage(void* buffer) {
  return std::span<uint8_t, Profile::kImageSize>(static_cast<uint8_t*>(buffer),
                                                 Profile::kImageSize);
}

// Lets the service test the bytes it has read. The cast is needed because AsImage takes a writable
// pointer.
bool IsProfile(const void* buffer) {
  return Profile::IsValidImage(AsImage(const_cast<void*>(buffer)));
}

// Passes the address of the texels within the texture's own data, with no copy made here, so the
// textures loaded by Init have to stay loaded.
void AddPicture(qorMC::eMCFile kind, TextureHandle texture) {
  const std::span<const uint8_t> texels = TPLGet(qorGlGetTextureData(texture));
  qorMC::AddFileToMCOp(nullptr, kind, const_cast<uint8_t*>(texels.data()),
                       static_cast<int>(texels.size()));
}

}  // namespace

void MemCard::Init() {
  qorMC::Init();
  const int result = NANDGetHomeDir(m_MCDir);
  QOR_ASSERT(result == NAND_RESULT_OK);
  CopyText(m_ProfileName, "GLMRProfile");
  m_pSaveBuffer = qorMem::Allocate(__FILE_NAME__, __LINE__, Profile::kImageSize);
  QOR_ASSERT(m_pSaveBuffer);

  for (int i = 0; i < NAND_BANNER_MAX_ICONS; ++i) {
    char name[NAND_MAX_PATH];
    // The files are numbered from 1, so entry 0 holds test/wii_save_icon1.
    FormatText(name, "test/wii_save_icon%d", i + 1);
    m_saveIcon[i] = TextureManager::LoadTexture(name);
  }
  m_saveBanner = TextureManager::LoadTexture("test/wii_save_banner");
}

// Without a buffer, a save or a load has no files, and the service ends it as failed.
void MemCard::Save(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_Save, callback, user);
  if (m_pSaveBuffer) {
    Profile& profile = Frontend::g_FE->m_profile;
    // Comes before WriteImage, so that whatever it changes in the profile goes into the save.
    profile.PreSave();
    profile.WriteImage(AsImage(m_pSaveBuffer));
    AddSaveFiles(m_pSaveBuffer);
  }
  qorMC::BeginMCOp();
}

void MemCard::Load(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_Load, callback, user);
  if (m_pSaveBuffer) {
    // The file is read into the shared buffer and not into the profile, which Callback fills only
    // after a success. A failed read therefore leaves the profile as it was.
    qorMC::AddFileToMCOp(m_ProfileName, qorMC::kMCFile_Data, m_pSaveBuffer, Profile::kImageSize,
                         IsProfile);
  }
  qorMC::BeginMCOp();
}

void MemCard::Exists(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_Exists, callback, user);
  // The name alone identifies the file, so there is neither a buffer nor a size.
  qorMC::AddFileToMCOp(m_ProfileName, qorMC::kMCFile_Data, nullptr, 0);
  qorMC::BeginMCOp();
}

void MemCard::Delete(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_Delete, callback, user);
  qorMC::AddFileToMCOp(m_ProfileName, qorMC::kMCFile_Data, nullptr, 0);
  qorMC::BeginMCOp();
}

void MemCard::GetSize(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_GetSize, callback, user);
  // The null image still goes with the profile's full size, so the list of files matches that of a
  // real save.
  AddSaveFiles(nullptr);
  qorMC::BeginMCOp();
}

void MemCard::CheckSpace(qorMC::Callback callback, void* user) {
  NewOp(qorMC::kMCOp_CheckSpace, callback, user);
  qorMC::BeginMCOp();
}

void MemCard::NewOp(qorMC::eMCOp op, qorMC::Callback callback, void* user) {
  // Both are stored before the service hears of the operation, so Callback cannot find those of
  // the request before.
  m_LastCallback = callback;
  m_LastOp = op;
  qorMC::NewMCOp(op, m_MCDir, Callback, user);
}

void MemCard::AddSaveFiles(void* image) {
  qorMC::AddTextToMCOp(qorMC::kMCText_Title, kTitle);
  qorMC::AddFileToMCOp(m_ProfileName, qorMC::kMCFile_Data, image, Profile::kImageSize);
  AddPicture(qorMC::kMCFile_Banner, m_saveBanner);
  for (const TextureHandle icon : m_saveIcon) AddPicture(qorMC::kMCFile_Icon, icon);
}

void MemCard::Callback(void* user, qorMC::eMCError result, int value) {
  if (result == qorMC::kMCError_None && m_LastOp == qorMC::kMCOp_Load) {
    Profile& profile = Frontend::g_FE->m_profile;
    if (profile.ReadImage(AsImage(m_pSaveBuffer))) {
      profile.AddMissingDefaults(Frontend::g_FE->m_data);
      // The prompt has muted the videos, and would give them their old volume back as it closes.
      Frontend::g_FE->m_alerts->Deactivate();
      profile.PostLoad();
    } else {
      // The file was read without an error, but the profile refused its contents, so the caller
      // gets Damaged in place of None.
      result = qorMC::kMCError_Damaged;
    }
  } else if (result == qorMC::kMCError_None && m_LastOp == qorMC::kMCOp_Save) {
    // Cleared only after a success; a failed save leaves the count standing.
    Frontend::g_FE->m_profile.m_unsavedChanges = 0;
  }
  // Called last, so the caller finds the profile already up to date.
  if (m_LastCallback) m_LastCallback(user, result, value);
}
