#include "engine/io/io.h"

#include "engine/io/archived_drive.h"
#include "engine/io/disc_drive.h"
#include "engine/io/loader.h"

namespace {

constexpr char kStartUpArchive[] = "arc1_wii.bin";
constexpr char kGameArchive[] = "arc2_wii.bin";

qorIO::ArchivedDrive* g_drive = nullptr;
qorIO::Drive* g_hostDrive = nullptr;
bool g_useHostDrive = false;
bool g_allowLoad = false;

}  // namespace

void IO::Init(bool /*saveArchive*/, bool /*loadArchive*/) {
  g_useHostDrive = false;
  g_hostDrive = qorIO::CreateHostDrive();
  g_drive = new qorIO::ArchivedDrive(g_hostDrive);
  // Before the first open, so that a missing disc gets its screen.
  g_drive->SetErrorCallback(DriveErrorCallback);
  g_hostDrive->SetErrorCallback(DriveErrorCallback);
  g_drive->OpenArchive(kStartUpArchive);
  qorIO::SetDriveCallback(DriveCallback);
}

void IO::EndLoadPhase() { g_drive->OpenArchive(kGameArchive); }

qorIO::Drive* IO::GetDrive() { return g_useHostDrive ? g_hostDrive : g_drive; }

qorIO::Drive* IO::DriveCallback(const char* /*name*/) { return GetDrive(); }

void IO::UseHostDrive(bool use) {
  if (use == g_useHostDrive) return;
  g_useHostDrive = use;
  if (use) {
    g_drive->CloseArchive();
  } else {
    // Start-up reads the disc directly too, and must come back to its own archive.
    g_drive->ReopenArchive();
  }
}

bool IO::UsingHostDrive() { return g_useHostDrive; }

void IO::AllowLoad(bool allow) { g_allowLoad = allow; }

bool IO::IsLoadingAllowed() { return g_allowLoad; }
