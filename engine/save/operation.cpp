// Describing an operation, and starting it.

#include "engine/save/operation.h"

#include <cstring>

#include "engine/debug/assert.h"
#include "engine/util/text.h"

namespace qorMC {

// These are global because asynchronous commands read and fill them after the issuing function has
// returned. There is one set, so one operation at a time.
Operation g_Operation;
StateData g_StateData;
NANDBanner g_Banner;
NANDCommandBlock g_CmdBlock;

namespace {

constexpr char kBannerFile[] = "banner.bin";

void AppendFile(const char* name, eMCFile kind, void* data, int size, Validator validator) {
  if (!QOR_ASSERT(g_Operation.nfiles < MAX_FILES)) return;
  FileRecord& file = g_Operation.filelist[g_Operation.nfiles++];
  // bExists stays false until OnStatus finds the file. The name is copied, the data only pointed
  // to.
  file = {.name = {},
          .data = data,
          .size = size,
          .bExists = false,
          .kind = kind,
          .validator = validator};
  CopyText(file.name, name);
}

void AddIcon(const void* data, int size) {
  if (!QOR_ASSERT(size == NAND_BANNER_ICON_SIZE)) return;
  if (!QOR_ASSERT(g_Operation.nicons < NAND_BANNER_MAX_ICONS)) return;
  std::memcpy(g_Banner.icons[g_Operation.nicons++], data, NAND_BANNER_ICON_SIZE);
}

// Called once all icons are in, as the file's size depends on their number. The banner takes one
// of the MAX_FILES records, which leaves a save two for data.
void AppendBanner() {
  unsigned speeds = 0;
  for (int frame = 0; frame < g_Operation.nicons - 1; ++frame) speeds |= 1u << (2 * frame);
  g_Banner.iconSpeeds[0] = static_cast<uint8_t>(speeds >> 8);
  g_Banner.iconSpeeds[1] = static_cast<uint8_t>(speeds);
  AppendFile(kBannerFile, kMCFile_Banner, &g_Banner, NANDBannerSize(g_Operation.nicons), nullptr);
}

}  // namespace

void NewMCOp(eMCOp op, const char* dir, Callback callback, void* user) {
  QOR_ASSERT(g_Operation.state == kMC_End || g_Operation.state == kMC_None);
  // Every member not named here returns to its default, so no files, icons or directory flag carry
  // over from the last operation.
  g_Operation = {.op = op, .state = kMC_Create, .callback = callback, .pUser = user};
  CopyText(g_Operation.dir, dir);
  NANDInitBanner(&g_Banner);
}

void AddTextToMCOp(eMCText type, const char* text) {
  if (!QOR_ASSERT(type != kMCText_Subtitle)) return;
  QOR_ASSERT_TEXT(strlen(text) < NAND_BANNER_COMMENT_SIZE,
                  "strlen( text ) < NAND_BANNER_COMMENT_SIZE");
  // Each title character takes two bytes, and the text goes into the second. The last character is
  // never written, so it stays as NANDInitBanner left it.
  for (int i = 0; i < NAND_BANNER_COMMENT_SIZE - 1 && text[i]; ++i) {
    g_Banner.title[i][1] = static_cast<uint8_t>(text[i]);
  }
}

void AddFileToMCOp(const char* name, eMCFile kind, void* data, int size, Validator validator) {
  QOR_ASSERT(g_Operation.state == kMC_Create);
  if (!QOR_ASSERT(g_Operation.nfiles < MAX_FILES)) return;
  switch (kind) {
    case kMCFile_Data:
      AppendFile(name, kind, data, size, validator);
      break;
    case kMCFile_Icon:
      AddIcon(data, size);
      break;
    case kMCFile_Banner:
      if (QOR_ASSERT(size == NAND_BANNER_TEXTURE_SIZE)) {
        std::memcpy(g_Banner.picture, data, NAND_BANNER_TEXTURE_SIZE);
      }
      break;
    default:
      QOR_ASSERT(false);
  }
}

void BeginMCOp() {
  QOR_ASSERT(g_Operation.state == kMC_Create);
  switch (g_Operation.op) {
    case kMCOp_Save:
    case kMCOp_Exists:
    case kMCOp_CheckDir:
    case kMCOp_Load:
    case kMCOp_Delete:
      // Even kMCOp_CheckDir needs a file, because IssueForState builds a path from the current one
      // in every state.
      if (!QOR_ASSERT(g_Operation.nfiles > 0)) return EndMCOp(kMCError_Failed, 0);
      if (g_Operation.op == kMCOp_Save) AppendBanner();
      return SwitchState(kMC_ChangeDir);
    case kMCOp_CheckSpace:
    case kMCOp_GetSize:
      return EndMCOp(kMCError_None, 0);
  }
  QOR_ASSERT(false);
  EndMCOp(kMCError_Failed, 0);
}

}  // namespace qorMC
