/*
 * Serves the game's reads from host files, with transfers that finish only when someone polls. A
 * read request is just entered in a table with the time it is due. Asking for that file's status
 * does the reading, runs the callback and then lets other threads run. The drive's condition can
 * hold all this up. The state is plain globals without a lock, so these calls belong on the host
 * thread that runs the console.
 */
#include "platform/disc/drive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <map>

#include "platform/disc.h"
#include "platform/os.h"

namespace platform::disc {
namespace {

struct Transfer {
  void* buffer;
  int length;
  int offset;
  DVDCallback callback;
  Duration due;
};

Condition g_condition = Condition::kReadable;
Duration g_readTime{};
int g_openFiles = 0;
// Keyed by address: a file has at most one transfer, and its DVDFileInfo must not move while one
// is pending.
std::map<DVDFileInfo*, Transfer> g_transfers;

DVDState StateOfDrive() {
  switch (g_condition) {
    case Condition::kReadable:
      return kDVDEnd;
    case Condition::kEjected:
      return kDVDNoDisk;
    case Condition::kWrongDisc:
      return kDVDWrongDisk;
    case Condition::kUnreadable:
      return kDVDRetry;
    case Condition::kBroken:
      break;
  }
  return kDVDFatalError;
}

// Finishes the file's transfer if the drive is able to.
DVDState Advance(DVDFileInfo* file) {
  const auto pending = g_transfers.find(file);
  if (pending == g_transfers.end()) return kDVDEnd;
  // The transfer stays in the table, so it goes on once the drive is readable again.
  if (StateOfDrive() != kDVDEnd) return StateOfDrive();

  const Transfer transfer = pending->second;
  if (Now() < transfer.due) return kDVDBusy;
  const ssize_t count = pread(file->descriptor, transfer.buffer, transfer.length, transfer.offset);
  // A failed read also stays pending, and the next status query tries it again.
  if (count < 0) return kDVDRetry;

  // Erased before the callback runs, so that the callback can start another read on the same file.
  // That is also why the transfer was copied.
  g_transfers.erase(pending);
  if (transfer.callback) transfer.callback(static_cast<int>(count), file);
  return kDVDEnd;
}

// Whoever is told anything but "finished" will ask again at once.
int Answer(DVDState state) {
  if (state == kDVDEnd) {
    Poll();
  } else {
    OSYieldThread();
  }
  return state;
}

}  // namespace

void SetCondition(Condition condition) { g_condition = condition; }
Condition GetCondition() { return g_condition; }
void SetReadTime(Duration time) { g_readTime = time; }
int OpenFileCount() { return g_openFiles; }

}  // namespace platform::disc

namespace disc = platform::disc;

void DVDInit() { disc::g_transfers.clear(); }

int DVDConvertPathToEntrynum(const char* path) { return disc::Resolve(path) ? 0 : -1; }

bool DVDOpen(const char* path, DVDFileInfo* file) {
  const auto hostPath = disc::Resolve(path);
  const int descriptor = hostPath ? open(hostPath->c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (descriptor < 0) {
    disc::ReportMissing(path);
    return false;
  }
  struct stat status {};
  fstat(descriptor, &status);
  file->descriptor = descriptor;
  // Transfers count in int, so a larger file is reported as INT_MAX bytes long.
  file->length = static_cast<uint32_t>(std::min<off_t>(status.st_size, INT_MAX));
  ++disc::g_openFiles;
  return true;
}

void DVDClose(DVDFileInfo* file) {
  if (file->descriptor < 0) return;
  // A pending transfer is dropped and its callback does not run.
  disc::g_transfers.erase(file);
  close(file->descriptor);
  file->descriptor = -1;
  --disc::g_openFiles;
}

bool DVDReadAsyncPrio(DVDFileInfo* file, void* buffer, int length, int offset, DVDCallback callback,
                      int /*priority*/) {
  if (file->descriptor < 0) return false;
  disc::g_transfers[file] = {buffer, length, offset, callback, platform::Now() + disc::g_readTime};
  return true;
}

int DVDGetCommandBlockStatus(DVDFileInfo* file) { return disc::Answer(disc::Advance(file)); }

int DVDGetDriveStatus() { return disc::Answer(disc::StateOfDrive()); }

void DVDCheckDiskAsync(DVDCommandBlock* block, void (*callback)(int, DVDCommandBlock*)) {
  platform::Post([block, callback] {
    std::error_code error;
    // An unreadable or broken drive still counts as holding the disc; only its absence or a wrong
    // one gives 0.
    const bool present = disc::g_condition != disc::Condition::kEjected &&
                         disc::g_condition != disc::Condition::kWrongDisc &&
                         std::filesystem::is_directory(platform::GetOptions().discDir, error);
    callback(present ? 1 : 0, block);
  });
}
