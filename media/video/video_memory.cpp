/*
 * Gives the Bink codec its allocation functions and keeps the blocks it frees for later requests.
 * Every block has its full length written in front of the codec's pointer, because freeing passes
 * a pointer alone. memfree reads that length back and files the block in the recycler, where
 * memmalloc looks before it turns to the heap. SetMemoryCallBacks picks the allocators for
 * pictures and sound together.
 */
#include "media/video/video_memory.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"
#include "media/video/dance_video.h"
#include "platform/movie.h"

namespace {

// Each block starts with its whole length, and the codec gets what follows.
using BlockHeader = uint32_t;

uint32_t BlockLength(uint32_t size) { return size + sizeof(BlockHeader); }

void* WithHeader(void* p, uint32_t size) {
  if (!QOR_ASSERT(p)) return nullptr;
  auto* header = static_cast<BlockHeader*>(p);
  *header = BlockLength(size);
  return header + 1;
}

void* memmalloc(uint32_t size) {
  // Looks for the length with the header, as memfree files it: a request for 1000 bytes matches a
  // freed block listed as 1004.
  void* block = DanceVideo::g_VideoMemRecycler.AllocMem(BlockLength(size));
  if (!block) block = qorMem::Allocate(__FILE__, __LINE__, BlockLength(size), kVideoPhaseHeap);
  return WithHeader(block, size);
}

void* memmallocp(uint32_t size) {
  return WithHeader(qorMem::Allocate(__FILE__, __LINE__, BlockLength(size), kPersistentVideoHeap),
                    size);
}

void* memmallocC(uint32_t size) {
  return WithHeader(qorMem::Allocate(__FILE__, __LINE__, BlockLength(size)), size);
}

void memfree(void* ptr) {
  VideoMemRecycler& recycler = DanceVideo::g_VideoMemRecycler;
  // With the recycler off, the block is just forgotten and goes back to no heap.
  if (!QOR_ASSERT(ptr) || !recycler.m_bAvailable) return;
  BlockHeader* header = static_cast<BlockHeader*>(ptr) - 1;
  recycler.GiveMem(header, *header);
}

// The soundtracks draw on the same memory as the pictures.
constexpr auto aram_malloc = memmalloc;
constexpr auto aram_mallocp = memmallocp;
constexpr auto aram_mallocc = memmallocC;
constexpr auto aram_free = memfree;

struct Allocators {
  void* (*pictures)(uint32_t);
  void* (*sound)(uint32_t);
};

// By eVideoMemory.
constexpr Allocators kAllocators[] = {
    {memmalloc, aram_malloc}, {memmallocp, aram_mallocp}, {memmallocC, aram_mallocc}};

}  // namespace

void DanceVideo::SetMemoryCallBacks(eVideoMemory mode) {
  BinkSetSoundSystem(BinkOpenAX, {kAllocators[mode].sound, aram_free});
  BinkSetMemory(kAllocators[mode].pictures, memfree);
}

void VideoMemRecycler::GiveMem(void* block, unsigned long length) {
  QOR_ASSERT(m_bAvailable);
  Entry* empty = std::ranges::find(m_entries, 0u, &Entry::length);
  if (empty == std::end(m_entries)) return;
  *empty = {block, static_cast<uint32_t>(length)};
  ++m_count;
}

void* VideoMemRecycler::AllocMem(unsigned long length) {
  // Length 0 marks an empty entry, so a search for it would find one and lower m_count with no
  // block handed out.
  if (m_count == 0 || length == 0) return nullptr;
  Entry* match = std::ranges::find(m_entries, length, &Entry::length);
  if (match == std::end(m_entries)) return nullptr;
  void* block = match->block;
  *match = {};
  --m_count;
  return block;
}
