/*
 * Loads textures from the drive by name and shares them by counting references. LoadTexture looks
 * through a linked list of records first; only a name that is not there goes to CreateNewTexture
 * and then to the end of the list. FreeTexture takes a record out when its last reference goes,
 * but releases no memory. Because records are only added at the end, GetState and SetState can use
 * a plain count as their mark.
 */
#include "engine/gfx/texture_manager.h"

#include <cstring>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "engine/util/text.h"

namespace {

constexpr const char* kHeapName = "Textures";
constexpr uint32_t kHeapSize = 0x1400000;

constexpr size_t kNameSize = 128;
constexpr char kExtension[] = ".tpl";
constexpr size_t kExtensionLength = sizeof kExtension - 1;
// 128 less the 5 bytes of the extension with its terminator leaves 123 characters, so name,
// extension and terminator just fill the buffer.
constexpr int kLongestName = kNameSize - sizeof kExtension;

// Stands in for a file that does not exist, provided that somebody has loaded it.
constexpr const char* kPlaceholder = "test/ostrich";

// Only looks for a dot four characters from the end, so other extensions of three letters count
// too. The length is tested first because the subtraction would wrap round for a shorter name.
bool HasExtension(const char* name) {
  const size_t length = std::strlen(name);
  return length >= kExtensionLength && name[length - kExtensionLength] == '.';
}

}  // namespace

struct TextureManager::Record {
  TextureHandle Share() {
    ++references;
    return handle;
  }

  TextureHandle handle = 0;
  // The load that makes the record holds this first reference; later ones add theirs through
  // Share.
  int references = 1;
  char name[kNameSize] = {};
  void* pMem = nullptr;
  size_t size = 0;
  Record* previous = nullptr;
  Record* next = nullptr;
};

TextureManager::Record* TextureManager::m_TexList = nullptr;

void TextureManager::Init() {
  const qorMem::ScopedActiveHeap restoreHeap;
  qorMem::PushHeap(kHeapName, kHeapSize, qorMem::MEM2);
}

TextureHandle TextureManager::LoadTexture(const char* name) {
  if (!QOR_ASSERT(name)) return 0;
  QOR_ASSERT_TEXT(!HasExtension(name), "filename[ strlen( filename ) - 4 ] != '.'");
  if (Record* loaded = Find(name)) return loaded->Share();

  char filename[kNameSize];
  FormatText(filename, "%.*s%s", kLongestName, name, kExtension);
  if (IO::GetDrive()->Exists(filename)) {
    Record* record = CreateNewTexture(filename);
    if (!record) return 0;
    Append(record);
    return record->handle;
  }

  // The caller gets the placeholder's own handle and a reference to it, so freeing the missing
  // texture later balances the count.
  if (Record* placeholder = Find(kPlaceholder)) return placeholder->Share();
  QOR_REPORT("false (there is no %s)", filename);
  return 0;
}

void TextureManager::FreeTexture(TextureHandle texture) {
  for (Record* record = m_TexList; record; record = record->next) {
    // Unlink leaves the record's own next pointer alone, so the loop can still step on from it.
    if (record->handle == texture && --record->references == 0) Unlink(record);
  }
}

int TextureManager::GetState() {
  int count = 0;
  for (const Record* record = m_TexList; record; record = record->next) ++count;
  return count;
}

// The records that are cut off are not read, so their heap may have gone already.
void TextureManager::SetState(int count) {
  // Points at the link to cut, not at a record, so that a count of 0 empties the list through
  // m_TexList with no special case.
  Record** link = &m_TexList;
  for (int i = 0; i < count; ++i) {
    Record* t = *link;
    if (!QOR_ASSERT(t)) return;
    link = &t->next;
  }
  *link = nullptr;
}

TextureManager::Record* TextureManager::Find(const char* name) {
  Record* record = m_TexList;
  while (record && std::strncmp(record->name, name, kNameSize) != 0) record = record->next;
  return record;
}

TextureManager::Record* TextureManager::CreateNewTexture(const char* filename) {
  const qorMem::ScopedActiveHeap restoreHeap;
  // A caller that has made another heap active keeps it, and the texture then lives as long as
  // that heap.
  if (qorMem::IsActiveHeap("main")) qorMem::SetActiveHeap(kHeapName);

  auto* pTex = new Record;
  if (!QOR_ASSERT(pTex)) return nullptr;
  // Stored without the extension, as Find compares it with the name that callers give. The array
  // starts zeroed, which supplies the terminator.
  std::memcpy(pTex->name, filename, std::strlen(filename) - kExtensionLength);

  qorIO::Loader file(filename);
  if (!file.IsOpen()) return nullptr;  // The drive has reported it.
  pTex->pMem =
      qorMem::AllocateAligned(__FILE_NAME__, __LINE__, file.Remaining(), GetTextureAlign());
  if (!QOR_ASSERT(pTex->pMem)) return nullptr;
  pTex->size = file.Read(pTex->pMem, file.Remaining());
  pTex->handle = qorGlCreateTextureRef(pTex->pMem, pTex->size);
  if (pTex->handle) return pTex;
  QOR_REPORT("%s is not a whole texture", filename);
  return nullptr;
}

void TextureManager::Append(Record* record) {
  Record** link = &m_TexList;
  // Ends at the empty link after the last record, with previous set to that record, or still null
  // if the list was empty.
  for (; *link; link = &(*link)->next) record->previous = *link;
  *link = record;
}

void TextureManager::Unlink(Record* record) {
  (record->previous ? record->previous->next : m_TexList) = record->next;
  if (record->next) record->next->previous = record->previous;
}
