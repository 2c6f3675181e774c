// Where the video codec's memory comes from. Frame heaps free nothing, so a video that is reopened
// gets back the very blocks that closing it gave up.
#pragma once

#include <cstdint>

inline constexpr char kVideoPhaseHeap[] = "bink";
inline constexpr char kPersistentVideoHeap[] = "binkpersist";

class VideoMemRecycler {
 public:
  // Forgets every block and switches off.
  void Init() { *this = {}; }
  // Drops the block when the list is full.
  void GiveMem(void* block, unsigned long length);
  // A block of exactly that length, or null.
  void* AllocMem(unsigned long length);

  struct Entry {
    void* block = nullptr;
    uint32_t length = 0;  // 0 when the entry is empty.
  };
  Entry m_entries[10];
  int m_count = 0;
  bool m_bAvailable = false;
};
