// The controller libraries as the game sees them: four wired ports (PAD), the radio link to four
// remotes (WPAD), and the layer that turns a remote's reports into samples (KPAD).
#pragma once

#include <cstdint>

#include "platform/vector.h"

// Wired controllers

inline constexpr int kPADPorts = 4;

enum PADButton : uint16_t {
  kPADLeft = 0x0001,
  kPADRight = 0x0002,
  kPADDown = 0x0004,
  kPADUp = 0x0008,
  kPADA = 0x0100,
  kPADB = 0x0200,
  kPADX = 0x0400,
  kPADY = 0x0800,
  kPADStart = 0x1000,
};

enum PADError : int8_t { kPADErrNone = 0, kPADErrNoController = -1, kPADErrNotReady = -2 };

struct PADStatus {
  uint16_t button = 0;
  int8_t err = kPADErrNoController;
};

constexpr uint32_t PADPortBit(int port) { return 0x80000000u >> port; }

void PADInit();
// Fills one record for each port.
void PADRead(PADStatus* ports);
// Looks again for a controller on each port whose PADPortBit is set.
void PADReset(uint32_t ports);

// Remotes

inline constexpr int kWPADChannels = 4;

enum WPADButton : uint32_t {
  kWPADLeft = 0x0001,
  kWPADRight = 0x0002,
  kWPADDown = 0x0004,
  kWPADUp = 0x0008,
  kWPADPlus = 0x0010,
  kWPADTwo = 0x0100,
  kWPADOne = 0x0200,
  kWPADB = 0x0400,
  kWPADA = 0x0800,
  kWPADMinus = 0x1000,
  kWPADZ = 0x2000,
  kWPADC = 0x4000,
  kWPADHome = 0x8000,
};

enum WPADDevice : uint8_t {
  kWPADDevRemote = 0,
  kWPADDevNunchuk = 1,
  kWPADDevClassic = 2,
  kWPADDevNotFound = 253,
};

enum WPADError : int8_t {
  kWPADErrNone = 0,
  kWPADErrNoController = -1,
  kWPADErrBusy = -2,
  kWPADErrTransfer = -3,
  kWPADErrInvalid = -4,
  kWPADErrCorrupted = -7,  // Only the extension's share of the sample is bad.
};

inline constexpr uint8_t kWPADBatteryEmpty = 0;
inline constexpr uint8_t kWPADBatteryFull = 4;

struct WPADInfo {
  uint8_t battery = kWPADBatteryFull;
};

using WPADCompletion = void (*)(long channel, long result);

void WPADRegisterAllocator(void* (*allocate)(uint32_t size), uint8_t (*release)(void* block));
// kWPADErrNone, or kWPADErrNoController.
int WPADProbe(int channel);
void WPADDisconnect(int channel);
bool WPADIsMotorEnabled();
void WPADControlMotor(int channel, bool on);
void WPADControlSpeaker(int channel, bool on, WPADCompletion callback);
// Always answers. Without a remote the result is an error and the battery does not read as empty.
void WPADGetInfoAsync(int channel, WPADInfo* info, WPADCompletion callback);

// Samples

// What an accelerometer reads, in g, in a hand that is held still.
inline constexpr Vec kKPADAtRest{0.0f, -1.0f, 0.0f};

struct KPADMotion {
  Vec acc = kKPADAtRest;
  float accSpeed = 0.0f;  // How far `acc` moved since the sample before.
};

// From -1 to 1 across the picture, left to right and top to bottom.
struct KPADPoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct KPADStatus {
  // WPADButton bits: down now, just gone down, just gone up.
  uint32_t hold = 0;
  uint32_t trig = 0;
  uint32_t release = 0;
  KPADMotion remote;
  KPADMotion nunchuk;
  KPADPoint pos;
  bool posValid = false;
  uint8_t devType = kWPADDevNotFound;
  int8_t err = kWPADErrNoController;
};

void KPADInit();
// Writes the samples taken since the last call, newest first, and gives their number.
int KPADRead(int channel, KPADStatus* samples, int capacity);
// Switches pointing on and off.
void KPADEnableDPD(int channel);
void KPADDisableDPD(int channel);
