/*
 * Opens and reads disc files, waiting out each asynchronous read. An id is an index into m_files:
 * OpenForReading claims a slot, and Read goes through Transfer, which starts the request, polls in
 * HandleReadError and picks up the byte count that StoreResult left in the slot. Disc trouble
 * reaches the error callback from inside those waits, so Open and Read block until it is over.
 */
#include "engine/io/disc_drive.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/buffered_drive.h"
#include "engine/util/text.h"
#include "platform/os.h"

namespace qorIO {
namespace {

constexpr int kReadPriority = 2;
constexpr int kWaitingPollLimit = 50;
constexpr unsigned kHostBufferAlignment = 64;
constexpr unsigned kHostBufferSize = 0x20000;

void StoreResult(int result, DVDFileInfo* file) { *static_cast<int*>(file->userData) = result; }

// An error once seen is kept and sent again on later polls, even when the drive is busy rather
// than failing. The states no disc, busy, end thus give onError kIOErrorNoDisc twice, then
// kIOErrorNone once.
void ReportUntilIdle(auto pollState, Drive::ErrorCallback onError) {
  eIOError error = kIOErrorNone;
  int waitingPolls = 0;
  for (int state; (state = pollState()) != kDVDEnd;) {
    switch (state) {
      case kDVDFatalError:
        error = kIOErrorFatal;
        break;
      case kDVDWaiting:
        // Polls 1 to 49 in this state pass unreported, and the 50th counts as a missing disc. The
        // count runs over the whole call and is not reset by other states.
        if (++waitingPolls < kWaitingPollLimit) continue;
        [[fallthrough]];
      case kDVDNoDisk:
      case kDVDWrongDisk:
        error = kIOErrorNoDisc;
        break;
      case kDVDRetry:
        error = kIOErrorUnreadable;
        break;
      default:
        break;
    }
    if (error != kIOErrorNone && onError) onError(error);
  }
  if (error != kIOErrorNone && onError) onError(kIOErrorNone);
}

}  // namespace

WiiFileDrive::WiiFileDrive() { DVDInit(); }

WiiFileDrive::~WiiFileDrive() {
  for (File& file : m_files) {
    if (file.inUse) DVDClose(&file.info);
  }
}

WiiFileDrive::File* WiiFileDrive::FindOpen(int id) {
  return id >= 0 && id < kMaxFiles && m_files[id].inUse ? &m_files[id] : nullptr;
}

const char* WiiFileDrive::PathOf(const char* name) {
  FormatText(m_path, "%s%s%s", m_root, *m_root ? "/" : "", name);
  return m_path;
}

int WiiFileDrive::Open(const char* name, bool write, int* id) {
  int file = write ? kNoFile : OpenForReading(name);
  Drive::Open(name, write, &file);
  if (id) *id = file;
  return file;
}

int WiiFileDrive::OpenForReading(const char* name) {
  File* file = std::ranges::find(m_files, false, &File::inUse);
  if (file == std::end(m_files)) {
    QOR_REPORT("no free disc handle for %s", name);
    return kNoFile;
  }
  // StoreResult finds its target through userData, so this must point into the slot itself, which
  // stays put in m_files.
  file->info = {.userData = &file->result};

  const ErrorCallback onError = GetErrorCallback();
  bool failed = false;
  while (!DVDOpen(PathOf(name), &file->info)) {
    failed = true;
    if (onError) onError(kIOErrorNoDisc);
    OSYieldThread();
  }
  if (failed && onError) onError(kIOErrorNone);

  file->inUse = true;
  file->position = 0;
  return static_cast<int>(file - m_files);
}

int WiiFileDrive::Close(int id) {
  if (!QOR_ASSERT(id >= 0)) return 0;
  if (File* file = FindOpen(id)) {
    DVDClose(&file->info);
    *file = {};
  }
  return Drive::Close(id);
}

unsigned long WiiFileDrive::Read(int id, char* buffer, unsigned long length) {
  File* file = FindOpen(id);
  if (!file) return 0;
  const int wanted = static_cast<int>(std::min(length, Remaining(id)));
  // With 100 bytes wanted, 96 go straight into the buffer, and the last 4 come from a 32-byte
  // block read into m_scratch.
  const int tail = wanted % kBlockSize;

  int total = Transfer(*file, buffer, wanted - tail);
  file->position += total;
  if (total < wanted - tail) return total;

  // The drive moves whole blocks only, and the caller's buffer may end sooner.
  if (tail > 0) {
    const int count = std::min(tail, Transfer(*file, m_scratch, kBlockSize));
    std::copy_n(m_scratch, count, buffer + total);
    file->position += count;
    total += count;
  }
  Drive::Read(id, buffer, total);
  return total;
}

int WiiFileDrive::Transfer(File& file, char* buffer, int length) {
  // Cleared before the request starts, since StoreResult may fill it at any time after that. A
  // negative result means failure and counts as 0 bytes.
  file.result = 0;
  DVDReadAsyncPrio(&file.info, buffer, length, file.position, StoreResult, kReadPriority);
  HandleReadError(&file.info, GetErrorCallback());
  return std::max(file.result, 0);
}

unsigned long WiiFileDrive::Remaining(int id) {
  const File* file = FindOpen(id);
  return file ? file->info.length - file->position : 0;
}

bool WiiFileDrive::Exists(const char* name) { return DVDConvertPathToEntrynum(PathOf(name)) >= 0; }

void HandleReadError(DVDFileInfo* file, Drive::ErrorCallback onError) {
  ReportUntilIdle([file] { return DVDGetCommandBlockStatus(file); }, onError);
}

void WaitForDrive(Drive::ErrorCallback onError) { ReportUntilIdle(DVDGetDriveStatus, onError); }

// The 64-byte alignment meets the 32 bytes that WiiFileDrive::Read asks for, and the size is a
// whole number of blocks, so only a file's end goes through m_scratch.
Drive* CreateHostDrive() {
  return new BufferedDrive(new WiiFileDrive, kHostBufferAlignment, kHostBufferSize);
}

void GetFileNativeName(const char* name, std::span<char> out) { CopyText(out, name); }

}  // namespace qorIO
