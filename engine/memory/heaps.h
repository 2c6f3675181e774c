// The stack of named heaps that all of the game's memory comes from. Nothing is freed piece by
// piece: each phase of the game has a heap of its own, which goes as a whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/os.h"

namespace qorMem {

enum eHeapLocation : int { MEM1 = 0, MEM2 = 1 };

inline constexpr size_t kHeapNameSize = 32;
inline constexpr int kDefaultAlignment = 32;

struct HeapRecord {
  uint32_t size;             // As requested, before rounding.
  char name[kHeapNameSize];  // Not terminated when it fills the field.
  MEMHeapHandle handle;
  char* base;
  eHeapLocation location;
};

extern HeapRecord* g_heaps;
extern int g_maxHeaps;
extern int g_nHeaps;
extern int g_activeHeap;
extern char* g_pMEM1FreeStart;
extern char* g_pMEM1End;
extern char* g_pMEM2FreeStart;
extern char* g_pMEM2End;

void Init(uint32_t mem1Size, int maxHeaps);

// Makes the new heap the active one. Reports and gives false when the table or region is full.
bool PushHeap(const char* name, uint32_t size, eHeapLocation location);
// Pops the active heap and every heap above it.
void PopHeap();
// The same, from the topmost heap that has this name.
void PopNamedHeap(const char* name);

// Picks the lowest heap of that name; an unknown name changes nothing.
void SetActiveHeap(const char* name);
// Use at most kHeapNameSize characters of it.
const char* GetActiveHeap();
bool IsActiveHeap(const char* name);
bool HeapExists(const char* name);

// Null when the heap is full. `file` and `line` only tag the call.
void* AllocateAligned(const char* file, int line, size_t size, int alignment);
void* Allocate(const char* file, int line, size_t size);
void* Allocate(const char* file, int line, size_t size, const char* heapName);

// Makes the heap that is active now active again at the end of the scope.
class ScopedActiveHeap {
 public:
  ScopedActiveHeap();
  // Also switches to `name` for the length of the scope.
  explicit ScopedActiveHeap(const char* name);
  ScopedActiveHeap(const ScopedActiveHeap&) = delete;
  ScopedActiveHeap& operator=(const ScopedActiveHeap&) = delete;
  ~ScopedActiveHeap() { SetActiveHeap(m_name); }

 private:
  char m_name[kHeapNameSize + 1] = {};
};

}  // namespace qorMem
