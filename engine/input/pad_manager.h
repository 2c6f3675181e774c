// The four controller channels and the samples behind them. Only the pad thread updates them;
// anyone may read them.
#pragma once

#include <cstdint>

#include "engine/input/pad.h"

namespace qorIO {

inline constexpr int kMaxPads = kWPADChannels;
inline constexpr int kSamplesPerRead = 16;

extern Pad* g_gamePad[kMaxPads];
extern KPADStatus g_KPADstatus[kMaxPads][kSamplesPerRead];
extern KPADStatus g_ValidKPADData[kMaxPads];
extern PADStatus g_PADstatus[kPADPorts];

class PadManager {
 public:
  // Leaves the heap "Wpad" on the stack, but not active.
  static void Init();
  static void Update(float dt);

  // A negative channel asks for the first connected pad, and gives pad 0 when there is none.
  static Pad* GetPad(int channel);
  // The first connected channel from this one on, or -1.
  static int GetNextActivePadId(int channel);
  static int GetNumControllers();
  static constexpr int GetMaxControllers() { return kMaxPads; }

  static void MaskAllPads(int mask);
};

// The remote library's memory, which is never given back.
void* WPadAlloc(uint32_t size);
uint8_t WPadfree(void* block);

// This console has no dance mats.
inline int USBMatGetButtons(int /*mat*/) { return 0; }
inline bool USBMatIsConnected(int /*mat*/) { return false; }
inline int USBMatNumConnected() { return 0; }
inline void USBMatIgnore(int /*mat*/, bool /*ignore*/) {}

}  // namespace qorIO
