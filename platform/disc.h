// The disc drive as the game sees it. The disc is a directory; names match whatever their case.
#pragma once

#include <cstdint>

// The state of one command, or of the whole drive.
enum DVDState : int {
  kDVDFatalError = -1,
  kDVDEnd = 0,
  kDVDBusy = 1,
  kDVDWaiting = 2,
  kDVDCoverClosed = 3,
  kDVDNoDisk = 4,
  kDVDCoverOpen = 5,
  kDVDWrongDisk = 6,
  kDVDRetry = 11,
};

struct DVDFileInfo;
// `result` is the number of bytes transferred.
using DVDCallback = void (*)(int result, DVDFileInfo* file);

struct DVDFileInfo {
  uint32_t length = 0;
  void* userData = nullptr;
  int descriptor = -1;
};

struct DVDCommandBlock {
  void* userData = nullptr;
};

void DVDInit();
// Negative when the disc has no such entry.
int DVDConvertPathToEntrynum(const char* path);
// Names a missing file on stderr, once.
bool DVDOpen(const char* path, DVDFileInfo* file);
void DVDClose(DVDFileInfo* file);

bool DVDReadAsyncPrio(DVDFileInfo* file, void* buffer, int length, int offset, DVDCallback callback,
                      int priority);

// Both are made for polling: they let other threads run and deliver completions.
int DVDGetCommandBlockStatus(DVDFileInfo* file);
int DVDGetDriveStatus();

// The callback's result is 0 when the game's disc is not in the drive, and 1 when it is.
void DVDCheckDiskAsync(DVDCommandBlock* block, void (*callback)(int result, DVDCommandBlock*));
