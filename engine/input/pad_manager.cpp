/*
 * Polls both kinds of controller once per update and hands each Pad its newest sample. Init must
 * come first: it fills g_gamePad, whose entries Update, GetNumControllers and MaskAllPads use
 * without a null check. Update then keeps the sample arrays current, and the lookups only read the
 * pads.
 */
#include "engine/input/pad_manager.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/memory/heaps.h"

namespace qorIO {

Pad* g_gamePad[kMaxPads];
KPADStatus g_KPADstatus[kMaxPads][kSamplesPerRead];
KPADStatus g_ValidKPADData[kMaxPads];
PADStatus g_PADstatus[kPADPorts];

namespace {

constexpr char kHeapName[] = "Wpad";
constexpr uint32_t kHeapSize = 0x100000;

// Gives the pad the lowest port that answers without error and that no pad holds. With ports 0 and
// 2 answering and 0 taken, it gets 2; if none is free, its slave ID stays as it was.
void FindCompanion(Pad& pad) {
  for (int port = 0; port < kPADPorts; ++port) {
    const auto hasPort = [port](const Pad* other) { return other->GetSlaveID() == port; };
    if (g_PADstatus[port].err == kPADErrNone && std::ranges::none_of(g_gamePad, hasPort)) {
      pad.SetSlaveID(port);
      return;
    }
  }
}

void ProbeEmptyPorts() {
  uint32_t empty = 0;
  for (int port = 0; port < kPADPorts; ++port) {
    // PADRead does not pick up a controller plugged in later until its port is reset, so empty
    // ports are probed again on each update.
    if (g_PADstatus[port].err == kPADErrNoController) empty |= PADPortBit(port);
  }
  if (empty) PADReset(empty);
}

}  // namespace

void* WPadAlloc(uint32_t size) {
  return qorMem::Allocate(__FILE_NAME__, __LINE__, size, kHeapName);
}

uint8_t WPadfree(void* /*block*/) { return 0; }

void PadManager::Init() {
  PADInit();
  {
    const qorMem::ScopedActiveHeap restore;
    qorMem::PushHeap(kHeapName, kHeapSize, qorMem::MEM2);
    // KPADInit starts the library that allocates through these functions, so they must be
    // registered before it.
    WPADRegisterAllocator(WPadAlloc, WPadfree);
  }
  KPADInit();
  for (int channel = 0; channel < kMaxPads; ++channel) g_gamePad[channel] = new Pad(channel);
}

void PadManager::Update(float dt) {
  PADRead(g_PADstatus);
  for (int channel = 0; channel < kMaxPads; ++channel) {
    Pad& pad = *g_gamePad[channel];
    if (pad.GetSlaveState() == Pad::kSlaveSearching) FindCompanion(pad);
    KPADRead(channel, g_KPADstatus[channel], kSamplesPerRead);
    g_ValidKPADData[channel] = g_KPADstatus[channel][0];
    pad.UpdatePad(&g_ValidKPADData[channel], dt);
  }
  ProbeEmptyPorts();
}

Pad* PadManager::GetPad(int channel) {
  if (channel < 0) channel = std::max(GetNextActivePadId(0), 0);
  return g_gamePad[QOR_ASSERT(channel < kMaxPads) ? channel : 0];
}

int PadManager::GetNextActivePadId(int channel) {
  for (channel = std::max(channel, 0); channel < kMaxPads; ++channel) {
    // A reset can ask before the pads exist.
    if (g_gamePad[channel] && g_gamePad[channel]->IsConnected()) return channel;
  }
  return -1;
}

int PadManager::GetNumControllers() {
  return static_cast<int>(std::ranges::count_if(g_gamePad, &Pad::IsConnected));
}

void PadManager::MaskAllPads(int mask) {
  for (Pad* pad : g_gamePad) pad->SetMask(static_cast<uint32_t>(mask));
}

}  // namespace qorIO
