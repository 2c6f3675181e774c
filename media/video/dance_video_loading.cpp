// The video player's slots and handles: opening videos, closing them, and waiting for the disc.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/disc_drive.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/util/text.h"
#include "media/video/dance_video.h"
#include "platform/audio.h"

namespace {

constexpr uint32_t kVideoPhaseHeapSize = 0x1000000;
// Reset moves the handle base on by 30 and wraps it here: after 9990 comes 20, not 0.
constexpr int kHandleCycle = 10000;

void PushInactiveHeap(const char* name, uint32_t size) {
  const qorMem::ScopedActiveHeap restore;
  qorMem::PushHeap(name, size, qorMem::MEM2);
}

// The engine's own reader returns only once the file can be read again.
void WaitForFile(const char* name) {
  // Both switches are forced on for this read and put back afterwards, so a wait in the middle of
  // play leaves the caller's loading rules as they were.
  const bool wasAllowed = IO::IsLoadingAllowed();
  const bool wasOnHostDrive = IO::UsingHostDrive();
  IO::AllowLoad(true);
  IO::UseHostDrive(true);
  {
    // Disc reads on the Wii need a buffer aligned to 32 bytes and a length that is a multiple of
    // 32, so this is the smallest probe that can be made.
    alignas(32) char start[32];
    qorIO::Loader(name).Read(start, sizeof start);
  }
  IO::UseHostDrive(wasOnHostDrive);
  IO::AllowLoad(wasAllowed);
}

}  // namespace

DanceVideo::Slot DanceVideo::BinkHandleSet[kSlots];

// Clears the slots without closing what they hold, so it has to run before the first video is
// loaded.
void DanceVideo::Init() {
  AIInit(nullptr);
  PushInactiveHeap(kPersistentVideoHeap, 0);
  AXSetCompressor(0);
  SetMemoryCallBacks(kTemporaryMemory);
  std::ranges::fill(BinkHandleSet, Slot{});
  ms_numberTemporary = 0;
}

void DanceVideo::InitMemory(unsigned /*ignoredSize*/) {
  PushInactiveHeap(kVideoPhaseHeap, kVideoPhaseHeapSize);
}

// The temporary videos are closed first, while the handle base still matches them and their heap
// still exists; the heap goes last. Videos in the persistent slots, 0 to 3, stay open.
void DanceVideo::Reset() {
  for (int slot = kPersistentSlots; slot < kSlots; ++slot) UnLoad(slot + HandleLookUpBase);
  ResetTexBuffers();
  ms_numberPlaying = static_cast<int>(std::ranges::count_if(
      std::span(BinkHandleSet, kPersistentSlots),
      [](const Slot& video) { return video.state == kLoaded && video.playing; }));
  ms_numberTemporary = 0;
  // Slot 4 has handle 4 in the first phase and 34 in the second, where the old handle 4 gives -26
  // and is turned away.
  HandleLookUpBase = (HandleLookUpBase + kSlots) % kHandleCycle;
  qorMem::PopNamedHeap(kVideoPhaseHeap);
}

// The slot stays kFree until FinishLoading, so a load that returns early leaves it to be taken and
// cleared again.
int DanceVideo::GetFreeHandle(int persistent) {
  const int end = persistent ? kPersistentSlots : kSlots;
  for (int slot = persistent ? 0 : kPersistentSlots; slot < end; ++slot) {
    if (BinkHandleSet[slot].state == kFree) {
      BinkHandleSet[slot] = {};
      return slot;
    }
  }
  return kNoSlot;
}

int DanceVideo::TranslateHandle(dvHandle handle) {
  if (handle < kPersistentSlots) return handle;
  // Once the base has wrapped, a stale handle could otherwise reach a persistent video.
  const int slot = handle - HandleLookUpBase;
  // Handle 22 of the first phase, met again when the base is 20, gives 2 and is refused instead of
  // naming persistent slot 2.
  return slot >= kPersistentSlots ? slot : kNoSlot;
}

DanceVideo::Slot* DanceVideo::Find(dvHandle handle) {
  const int slot = TranslateHandle(handle);
  const bool loaded = slot >= 0 && slot < kSlots && BinkHandleSet[slot].state == kLoaded;
  return loaded ? &BinkHandleSet[slot] : nullptr;
}

dvHandle DanceVideo::Load(const char* name, int persistent) {
  const int slot = GetFreeHandle(persistent);
  if (slot == kNoSlot) return kNoVideo;
  SetMemoryCallBacks(persistent ? kPersistentMemory : kTemporaryMemory);
  Slot& video = BinkHandleSet[slot];
  CopyText(video.filename, name);
  video.bink = OpenFromDisc(video);
  return FinishLoading(slot, kFromDisc);
}

// Takes one of the four persistent slots, so Reset does not close the video. The caller does,
// through UnLoadHeap with the same name, which is also the name of the heap.
dvHandle DanceVideo::LoadInOwnHeap(const char* name, unsigned size, qorMem::eHeapLocation where) {
  const int slot = GetFreeHandle(true);
  if (slot == kNoSlot) return kNoVideo;
  const qorMem::ScopedActiveHeap restore;
  qorMem::PushHeap(name, size, where);
  SetMemoryCallBacks(kOwnHeapMemory);
  Slot& video = BinkHandleSet[slot];
  CopyText(video.filename, name);
  video.bink = OpenFromDisc(video);
  // Put back so that a later open does not draw on this video's heap. The guard lasts until the
  // return, so the textures are still created with that heap active.
  SetMemoryCallBacks(kTemporaryMemory);
  return FinishLoading(slot, kInOwnHeap);
}

dvHandle DanceVideo::LoadToMem(const char* name, int persistent) {
  const int dvH = GetFreeHandle(persistent);
  if (dvH == kNoSlot) return kNoVideo;
  SetMemoryCallBacks(persistent ? kPersistentMemory : kTemporaryMemory);
  Slot& video = BinkHandleSet[dvH];
  CopyText(video.filename, name);

  qorIO::Loader file(name);
  const unsigned long size = file.Remaining();
  video.pbinkMemory = static_cast<char*>(qorMem::Allocate(
      __FILE__, __LINE__, size, persistent ? kPersistentVideoHeap : kVideoPhaseHeap));
  if (!QOR_ASSERT(BinkHandleSet[dvH].pbinkMemory)) return kNoRoomForImage;
  // The image and its size stay in the slot, because ReLoad opens the video from them again.
  video.imageSize = file.Read(video.pbinkMemory, size);

  video.bink = BinkOpen(video.pbinkMemory, flags | kBinkFromMemory, video.imageSize);
  if (!video.bink) OSReport("The video %s cannot be opened. %s\n", name, BinkGetError());
  if (!QOR_ASSERT(BinkHandleSet[dvH].bink)) return kImageNotOpened;
  return FinishLoading(dvH, kFromMemory);
}

dvHandle DanceVideo::FinishLoading(int slot, eLoadType loadType) {
  Slot& video = BinkHandleSet[slot];
  if (video.bink->Damaged) OSReport("The video %s is damaged and is left out.\n", video.filename);
  if (video.bink->CutShort) OSReport("The video %s is cut short.\n", video.filename);
  video.state = kLoaded;
  video.loadType = loadType;
  BinkSetVolume(video.bink, kSoundtrack, 0);
  CreateTexture(slot);
  BinkGoto(video.bink, 1, kBinkGotoQuick);
  BinkPause(video.bink, true);

  if (slot < kPersistentSlots) return slot;
  ++ms_numberTemporary;
  return slot + HandleLookUpBase;
}

void DanceVideo::CreateTexture(int slot) {
  Slot& video = BinkHandleSet[slot];
  BinkGetFrameBuffersInfo(video.bink, &video.textures.frameBuffers);
  if (Create_Bink_textures(&video.textures)) {
    BinkRegisterFrameBuffers(video.bink, &video.textures.frameBuffers);
  }
}

void DanceVideo::RecreateTexture(int slot) {
  Slot& video = BinkHandleSet[slot];
  BinkGetFrameBuffersInfo(video.bink, &video.textures.frameBuffers);
  if (Recreate_Bink_textures(&video.textures)) {
    BinkRegisterFrameBuffers(video.bink, &video.textures.frameBuffers);
  }
}

HBINK DanceVideo::OpenFromDisc(const Slot& video) {
  char nativeName[sizeof video.filename];
  qorIO::GetFileNativeName(video.filename, nativeName);
  return OpenBink(nativeName, flags);
}

// Does not return until the video is open. Any failure is shown as a missing disc, so the name has
// to belong to a file that the disc holds.
HBINK DanceVideo::OpenBink(const char* name, uint32_t openFlags) {
  HBINK bink = BinkOpen(name, openFlags);
  if (bink) return bink;
  do {
    IO::DriveErrorCallback(qorIO::kIOErrorNoDisc);
    WaitForFile(name);
    OSYieldThread();
  } while (!(bink = BinkOpen(name, openFlags)));
  IO::DriveErrorCallback(qorIO::kIOErrorNone);
  return bink;
}

void DanceVideo::HandleReadError() { qorIO::WaitForDrive(IO::DriveErrorCallback); }

void DanceVideo::ReLoad(int slot) {
  Slot& video = BinkHandleSet[slot];
  // Set before the close, so that the recycler can pass the old video's blocks to the open that
  // follows.
  g_VideoMemRecycler.m_bAvailable = true;
  BinkClose(video.bink);
  // The disc-error screen may come up again during the open, and sets every video's volume.
  video.bink = nullptr;
  video.bink = video.loadType == kFromMemory
                   ? BinkOpen(video.pbinkMemory, flags | kBinkFromMemory, video.imageSize)
                   : OpenFromDisc(video);
  // A block that stayed in the list could outlive its heap.
  g_VideoMemRecycler.Init();

  // The new codec handle knows nothing of the old one's settings, so the loop and picture switches
  // are applied again and the frame buffers registered anew. Position and volume are left to
  // RecoverFromReadError.
  video.bink->Loops = video.loop;
  BinkSetVideoOnOff(video.bink, video.videoOn);
  RecreateTexture(slot);
}

// The counters are corrected while the slot still says what it held, and the codec is closed
// before the textures whose buffers it was given are freed.
void DanceVideo::UnLoad(dvHandle handle) {
  Slot* video = Find(handle);
  if (!video) return;
  const int slot = TranslateHandle(handle);
  if (video->playing) --ms_numberPlaying;
  if (slot >= kPersistentSlots) --ms_numberTemporary;
  ReleaseTexSlot(slot);
  BinkClose(video->bink);
  Free_Bink_textures(&video->textures);
  *video = {};
  ClearPendingUpdatesForDvH(handle);
}

void DanceVideo::UnLoadHeap(const char* name, dvHandle handle) {
  UnLoad(handle);
  qorMem::PopNamedHeap(name);
}

uint32_t DanceVideo::LoadTexture(const char* name) {
  if (!qorMem::HeapExists(kVideoPhaseHeap)) return 0;
  const qorMem::ScopedActiveHeap heap(kVideoPhaseHeap);
  return TextureManager::LoadTexture(name);
}

// The name must end in a null. For "video/misc/attract.bik", 22 characters long, the last five
// bytes, null included, move from index 18 to 22 and "_wii" fills the gap. The two ranges overlap,
// hence memmove. A second call would add the suffix again.
void DanceVideo::VideoPlatformCheck(std::span<char> name) {
  constexpr std::string_view kSuffix = "_wii";
  char* extension = std::strstr(name.data(), ".bik");
  if (!extension || !QOR_ASSERT(std::strlen(name.data()) + kSuffix.size() < name.size())) return;
  std::memmove(extension + kSuffix.size(), extension, std::strlen(extension) + 1);
  std::ranges::copy(kSuffix, extension);
}
