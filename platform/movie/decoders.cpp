// Opening, stepping and closing movies, and the blocks that tie each to one of the game's heaps.

#include <algorithm>
#include <map>

#include "platform/audio.h"
#include "platform/disc/drive.h"
#include "platform/movie/playback.h"

namespace platform::movie {
namespace {

// The decoders' real memory is the host's. A block only marks the heap that they end with.
constexpr uint32_t kPictureBlockSize = 256;
constexpr uint32_t kSoundBlockSize = 64;

struct HeapBlock {
  void* address = nullptr;  // Null once its heap has gone.
  // Kept with the block, so that one taken before the allocator was changed still goes back to
  // where it came from.
  void (*free)(void*) = nullptr;
};

struct OpenMovie {
  explicit OpenMovie(std::shared_ptr<const MovieFile> file) : playback(std::move(file)) {}

  Playback playback;
  HeapBlock pictureBlock;
  HeapBlock soundBlock;
};

BinkAllocator g_pictureAllocator;
BinkAllocator g_soundAllocator;
// Set ahead of each check that may fail, so it means something only after an open has returned
// null.
const char* g_error = "";

// Never destroyed: a movie that is still open may be playing on the device's thread.
std::map<HBINK, std::shared_ptr<OpenMovie>>& OpenMovies() {
  static auto* movies = new std::map<HBINK, std::shared_ptr<OpenMovie>>;
  return *movies;
}

// The callback holds the movie weakly, so a heap does not keep a closed movie alive. `block` lies
// inside the movie and may be touched only once the lock has succeeded. Without an allocator the
// movie is tied to no heap.
void TakeBlock(const std::shared_ptr<OpenMovie>& movie, HeapBlock& block,
               const BinkAllocator& allocator, uint32_t size) {
  if (!allocator.allocate) return;
  block = {allocator.allocate(size), allocator.free};
  ReleaseWithHeap(block.address, [weak = std::weak_ptr(movie), &block] {
    if (const auto stillOpen = weak.lock()) {
      // Keeps BinkClose from freeing into a heap that has gone. The movie itself stays in the map,
      // so its handle can still be closed.
      block.address = nullptr;
      stillOpen->playback.ReleaseDecoders();
    }
  });
}

std::shared_ptr<MovieFile> OpenOnDisc(const char* name) {
  g_error = "The disc cannot be read.";
  if (disc::GetCondition() != disc::Condition::kReadable) return nullptr;
  g_error = "The file is not on the disc.";
  const auto path = disc::Resolve(name);
  // A name that does not resolve and a file that does not open end alike: null, and reported as
  // missing.
  auto file = path ? MovieFile::Open(*path) : nullptr;
  if (!file) disc::ReportMissing(name);
  return file;
}

std::shared_ptr<MovieFile> OpenInMemory(const char* image, uint32_t size) {
  g_error = "The image is empty.";
  if (!image || size == 0) return nullptr;
  return std::make_shared<MovieFile>(
      formats::ByteView(reinterpret_cast<const uint8_t*>(image), size));
}

}  // namespace
}  // namespace platform::movie

using namespace platform::movie;

void BinkOpenAX() { AIInit(nullptr); }

void BinkSetSoundSystem(void (*open)(), BinkAllocator allocator) {
  // Called unconditionally, so it must not be null.
  open();
  g_soundAllocator = allocator;
}

void BinkSetMemory(void* (*allocate)(uint32_t), void (*free)(void*)) {
  g_pictureAllocator = {allocate, free};
}

HBINK BinkOpen(const char* source, uint32_t flags, uint32_t imageSize) {
  auto file = flags & kBinkFromMemory ? OpenInMemory(source, imageSize) : OpenOnDisc(source);
  if (!file) return nullptr;
  const auto movie = std::make_shared<OpenMovie>(std::move(file));
  TakeBlock(movie, movie->pictureBlock, g_pictureAllocator, kPictureBlockSize);
  TakeBlock(movie, movie->soundBlock, g_soundAllocator, kSoundBlockSize);
  // This entry is what keeps the movie alive after the return. The handle is the address of its
  // playback, which stays put because the movie is allocated once and never moved.
  OpenMovies()[&movie->playback] = movie;
  return &movie->playback;
}

void BinkClose(HBINK bink) {
  // Taking the entry out keeps the movie alive until the end of this function, while its blocks
  // are freed. A handle that is null or already closed finds no entry and does nothing.
  const auto entry = OpenMovies().extract(bink);
  if (!entry) return;
  for (const HeapBlock& block : {entry.mapped()->pictureBlock, entry.mapped()->soundBlock}) {
    if (block.address) block.free(block.address);
  }
}

const char* BinkGetError() { return g_error; }

bool BinkWait(HBINK bink) {
  Playback::Of(bink).FeedSoundtrack();
  return !Playback::Of(bink).IsDue(bink->FrameNum);
}

bool BinkShouldSkip(HBINK bink) { return Playback::Of(bink).IsDue(bink->FrameNum + 1); }

void BinkDoFrame(HBINK bink) {
  Playback::Of(bink).FeedSoundtrack();
  // Only the number is noted here; no picture is decoded yet.
  Playback::Of(bink).newestPicture = bink->FrameNum;
}

void BinkNextFrame(HBINK bink) { Playback::Of(bink).NextFrame(); }

void BinkGoto(HBINK bink, uint32_t frame, BinkSeek /*seek*/) { Playback::Of(bink).Goto(frame); }

uint32_t BinkGetKeyFrame(HBINK bink, uint32_t frame, BinkKeySearch search) {
  const Clip& clip = *Playback::Of(bink).clip;
  // With key frames 1 and 31, frame 20 gives 1 or 31, and frame 40 gives 31 or 0.
  return search == kBinkKeyAtOrBefore ? clip.KeyFrameAtOrBefore(frame)
                                      : clip.KeyFrameAtOrAfter(frame);
}

void BinkPause(HBINK bink, bool paused) { Playback::Of(bink).soundtrack.SetPaused(paused); }

void BinkSetVideoOnOff(HBINK bink, bool on) { Playback::Of(bink).picturesOn = on; }

void BinkSetVolume(HBINK bink, int /*track*/, int volume) {
  // The cast comes before the division, which in integers would turn 16384 into 0 instead of 0.5.
  // The volume applies to the whole soundtrack, whichever track is named.
  Playback::Of(bink).soundtrack.SetVolume(static_cast<float>(volume) / kBinkFullVolume);
}
