// The one video player. It keeps up to 30 videos open and names them by handles; an operation on
// kNoVideo or on a stale handle does nothing. Whoever shows a video updates and draws it each
// frame.
#pragma once

#include <cstdint>
#include <span>

#include "engine/memory/heaps.h"
#include "media/video/video_memory.h"
#include "platform/movie.h"

using dvHandle = int;
inline constexpr dvHandle kNoVideo = -1;

class DanceVideo {
 public:
  // What every caller gives a video that has a heap of its own.
  static constexpr unsigned kOwnHeapSize = 0x200000;
  // The key frame at or before this one is a video's first frame.
  static constexpr unsigned kOpeningFrame = 2;
  // Further results of LoadToMem.
  static constexpr dvHandle kNoRoomForImage = -2;
  static constexpr dvHandle kImageNotOpened = -3;

  static void Init();

  // A video phase: temporary videos and LoadTexture's textures last from InitMemory to Reset.
  static void InitMemory(unsigned ignoredSize = 0);
  static void Reset();

  // A loaded video stands paused and silent on frame 1. Load and LoadInOwnHeap wait for the disc.
  static dvHandle Load(const char* name, int persistent);
  static dvHandle LoadToMem(const char* name, int persistent);
  static dvHandle LoadInOwnHeap(const char* name, unsigned size, qorMem::eHeapLocation where);
  static void UnLoad(dvHandle handle);
  // Pops the heap even when the handle names no video.
  static void UnLoadHeap(const char* name, dvHandle handle);
  // 0 outside a video phase.
  static uint32_t LoadTexture(const char* name);
  // Turns the first ".bik" into "_wii.bik", if the array has room.
  static void VideoPlatformCheck(std::span<char> name);

  static int GetNumberTempDVs() { return ms_numberTemporary; }
  static int GetNumberPlayingDVs() { return ms_numberPlaying; }

  static void Update(dvHandle handle);
  static void Render(dvHandle handle, float x, float y, float z, float w, float h);

  // Leaves a playing video as it is.
  static void Play(dvHandle handle, int loop);
  static void Pause(dvHandle handle);
  static bool IsPaused(dvHandle handle);
  static void MuteSound(dvHandle handle, int soundOn);
  // With pictures off, the soundtrack and the frame count go on.
  static void BlankVideo(dvHandle handle, int videoOn);

  // With `keyFrame`, to the key frame at or before `frame`.
  static void JumpToFrame(dvHandle handle, unsigned frame, bool keyFrame);
  // Waits for the next decode of the playing video.
  static void JumpToFrameDeferred(dvHandle handle, unsigned frame, bool keyFrame);
  static void SetToBeginningFrame(dvHandle handle);
  // At or after `frame`; 0 when there is none.
  static unsigned GetNextKeyFrame(dvHandle handle, unsigned frame);

  // Counted from 1.
  static unsigned GetCurrentFrame(dvHandle handle);
  static unsigned GetTotalFrame(dvHandle handle);
  static float GetFrameRate(dvHandle handle);
  // Also true for no video.
  static bool IsOnLastFrame(dvHandle handle) {
    return GetCurrentFrame(handle) == GetTotalFrame(handle);
  }

  // The volume of every soundtrack, from 0 to 1.
  static void setGlobalVolume(float volume);
  static float getGlobalVolume();

  // Empty hooks: here pictures are decoded, and reach their textures, within the update.
  static void ClaimTextureSlot(dvHandle) {}
  static void ReleaseTextureSlot(dvHandle) {}
  static void WaitForDecodeThread() {}
  static void DoPendingTextureUpdates() {}
  static int WakeUpDecodeThread() { return 0; }

  static inline VideoMemRecycler g_VideoMemRecycler;

 private:
  static constexpr int kSlots = 30;
  static constexpr int kPersistentSlots = 4;
  static constexpr int kNoSlot = -1;
  static constexpr int kSoundtrack = 0;  // The only track that a video has.
  static constexpr uint32_t flags = kBinkOwnFrameBuffers;

  enum eState : int { kFree = -1, kLoaded = 1 };
  enum eLoadType : int { kFromDisc = 0, kFromMemory = 1, kInOwnHeap = 2 };
  enum eVideoMemory : int { kTemporaryMemory = 0, kPersistentMemory = 1, kOwnHeapMemory = 2 };

  struct Slot {
    char filename[256] = {};
    eState state = kFree;
    HBINK bink = nullptr;
    int playing = 0;
    int videoOn = 1;
    int soundOn = 1;
    BinkTextures textures;
    unsigned gotoFrame = 0;  // 0 for none.
    int loop = 0;
    char* pbinkMemory = nullptr;
    uint32_t imageSize = 0;
    eLoadType loadType = kFromDisc;
  };

  static int GetFreeHandle(int persistent);
  static int TranslateHandle(dvHandle handle);
  // Null for no video.
  static Slot* Find(dvHandle handle);

  // Installs the allocators for the videos that are opened from now on.
  static void SetMemoryCallBacks(eVideoMemory mode);
  static HBINK OpenBink(const char* name, uint32_t openFlags);
  static HBINK OpenFromDisc(const Slot& video);
  static dvHandle FinishLoading(int slot, eLoadType loadType);
  static void CreateTexture(int slot);
  static void RecreateTexture(int slot);
  static void HandleReadError();
  static void ReLoad(int slot);

  static void UpdateVideo(dvHandle handle);
  static void UpdateVid(int slot);
  static void UpdateVideoImmeadiate(dvHandle handle);
  static void SynchBink(int slot);
  static bool UpdateTexture(int slot, bool unused = false);
  static void PerformPendingSeek(Slot& video);
  static void RecoverFromReadError(int slot);
  static void Stop(Slot& video);

  static void ReleaseTexSlot(int /*slot*/) {}
  static void ResetTexBuffers() {}
  static void ClearPendingUpdatesForDvH(dvHandle) {}

  static Slot BinkHandleSet[kSlots];
  // Added to a temporary slot's number to make its handle, so that each phase has its own.
  static inline int HandleLookUpBase = 0;
  static inline int mSoundVolume = kBinkFullVolume;
  static inline int ms_numberTemporary = 0;
  static inline int ms_numberPlaying = 0;
};
