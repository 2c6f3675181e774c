// Movies as the game sees them: a decoder that is stepped frame by frame, whose clock is its own
// soundtrack, and the textures that show its pictures.
#pragma once

#include <cstdint>

// A decoder. It lives on the host, so it may be closed after the heap it drew on has gone.
struct BINK {
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t Frames = 1;
  uint32_t FrameNum = 1;  // The frame that BinkDoFrame decodes, counted from 1.
  uint32_t FrameRate = 30;
  uint32_t FrameRateDiv = 1;
  bool ReadError = false;  // The disc failed; only a new decoder gets over it.
  bool Damaged = false;    // Nothing in the file can be decoded: it acts as one empty frame.
  bool CutShort = false;   // The file ends before its header says; Frames counts what is there.
  bool Loops = false;      // Set by the player: the soundtrack runs on from its end into its start.
};
using HBINK = BINK*;

// Memory. Each decoder takes one block for its pictures and one for its sound.

struct BinkAllocator {
  void* (*allocate)(uint32_t size) = nullptr;
  void (*free)(void* block) = nullptr;
};
// Starts the audio hardware for the soundtracks.
void BinkOpenAX();
void BinkSetSoundSystem(void (*open)(), BinkAllocator allocator);
void BinkSetMemory(void* (*allocate)(uint32_t size), void (*free)(void* block));

// Opening

inline constexpr uint32_t kBinkOwnFrameBuffers = 0x400;
inline constexpr uint32_t kBinkFromMemory = 0x04000000;

// `source` is a name on the disc, or with kBinkFromMemory the bytes of a whole file. Null when the
// file cannot be read; one that is there but damaged does open.
HBINK BinkOpen(const char* source, uint32_t flags, uint32_t imageSize = 0);
void BinkClose(HBINK bink);
// Why the last open failed.
const char* BinkGetError();

// Playing

// True while the current frame is not yet due. Also keeps the soundtrack supplied: when the calls
// stop, so does the movie's clock, a moment later.
bool BinkWait(HBINK bink);
// True when the frame after the current one is due as well.
bool BinkShouldSkip(HBINK bink);
void BinkDoFrame(HBINK bink);
// Frame 1 follows the last.
void BinkNextFrame(HBINK bink);

enum BinkSeek { kBinkGotoExact = 0, kBinkGotoQuick = 1 };
// Moves the soundtrack too. Pictures are decoded on demand, so a quick seek is exact as well.
void BinkGoto(HBINK bink, uint32_t frame, BinkSeek seek);

enum BinkKeySearch { kBinkKeyAtOrBefore = 0, kBinkKeyAtOrAfter = 1 };
// 0 when there is none.
uint32_t BinkGetKeyFrame(HBINK bink, uint32_t frame, BinkKeySearch search);

void BinkPause(HBINK bink, bool paused);
void BinkSetVideoOnOff(HBINK bink, bool on);

inline constexpr int kBinkFullVolume = 32768;
void BinkSetVolume(HBINK bink, int track, int volume);

// Textures

struct BinkFrameBuffers {
  uint32_t width = 0;
  uint32_t height = 0;
  HBINK decoder = nullptr;  // The one that they are registered with.
};

struct BinkTextures {
  BinkFrameBuffers frameBuffers;
  uint32_t id = 0;  // 0 until created.
};

void BinkGetFrameBuffersInfo(HBINK bink, BinkFrameBuffers* buffers);
void BinkRegisterFrameBuffers(HBINK bink, BinkFrameBuffers* buffers);

// New textures show nothing; re-created ones keep their picture. False for a damaged movie.
bool Create_Bink_textures(BinkTextures* textures);
bool Recreate_Bink_textures(BinkTextures* textures);
void Free_Bink_textures(BinkTextures* textures);
// Takes over the picture that was decoded last.
void Sync_Bink_textures(BinkTextures* textures);
// Records a quad of width x height pixels, scaled, with its top left at (x, y).
void Draw_Bink_textures(BinkTextures* textures, uint32_t width, uint32_t height, float x, float y,
                        float scaleX, float scaleY, float alpha);
