// The drive for the disc's own files. It notices disc errors while it waits, and reports them
// until the disc can be read again.
#pragma once

#include <span>

#include "engine/io/drive.h"
#include "platform/disc.h"

namespace qorIO {

class WiiFileDrive : public Drive {
 public:
  WiiFileDrive();
  ~WiiFileDrive() override;

  // A missing file counts as a missing disc: this returns only once the file is there.
  int Open(const char* name, bool write, int* id) override;
  int Close(int id) override;
  // `buffer` must be 32-byte aligned.
  unsigned long Read(int id, char* buffer, unsigned long length) override;
  unsigned long Write(int, const char*, unsigned long) override { return 0; }
  unsigned long Remaining(int id) override;
  bool Exists(const char* name) override;

 private:
  static constexpr int kMaxFiles = 10;
  static constexpr int kBlockSize = 32;

  struct File {
    DVDFileInfo info;
    int position = -1;
    bool inUse = false;
    int result = 0;
  };

  File* FindOpen(int id);
  const char* PathOf(const char* name);
  int OpenForReading(const char* name);
  int Transfer(File& file, char* buffer, int length);

  File m_files[kMaxFiles];
  char m_path[256] = {};
  alignas(kBlockSize) char m_scratch[kBlockSize] = {};
  const char* m_root = "";
};

// Waits for the file's read, telling `onError` what is wrong on each poll and when it is over.
void HandleReadError(DVDFileInfo* file, Drive::ErrorCallback onError);
// The same for the drive as a whole, after a read that was not the engine's has failed.
void WaitForDrive(Drive::ErrorCallback onError);

// The disc drive behind a 128 KiB buffer.
Drive* CreateHostDrive();

// The platform's name for one of the engine's paths.
void GetFileNativeName(const char* name, std::span<char> out);

}  // namespace qorIO
