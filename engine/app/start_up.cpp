/*
 * Sets up the heaps and then the graphics, in that order because the display lists and the
 * graphics layer allocate from them.
 */
#include "engine/app/start_up.h"

#include "engine/app/frame.h"
#include "engine/gfx/qor_gl.h"
#include "engine/memory/heaps.h"
#include "engine/text/game_fonts.h"

namespace {

constexpr uint32_t kMEM1RegionSize = 0x1400000;
constexpr int kMaxHeaps = 12;
// 13 MiB out of the region's 20.
constexpr uint32_t kMainHeapSize = 0xD00000;

}  // namespace

void InitMemory() {
  qorMem::Init(kMEM1RegionSize, kMaxHeaps);
  qorMem::PushHeap("main", kMainHeapSize, qorMem::MEM1);
}

void InitGraphics() {
  InitDisplayLists();
  qorGlSetMemoryManager(qorMem::Allocate, nullptr);
  qorGlInit();
  SetOrtho();
  qorGlUpdateMatrix();
  InitFonts();
}
