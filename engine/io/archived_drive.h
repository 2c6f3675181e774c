// Finds files in a sequential archive: each entry is a name line, a size line, the data and one
// separator byte. A search starts where the last file ended, and only one file is open at a time.
#pragma once

#include <span>

#include "engine/io/drive.h"

namespace qorIO {

class ArchivedDrive : public Drive {
 public:
  explicit ArchivedDrive(Drive* drive) : m_drive(drive) {}
  ~ArchivedDrive() override { CloseArchive(); }

  void OpenArchive(const char* name);
  // Opens again, from its start, the archive that was opened last.
  void ReopenArchive() { Rewind(); }
  void CloseArchive();

  // A name that the archive lacks is reported, and gives kNoFile.
  int Open(const char* name, bool write, int* id) override;
  int Close(int id) override;
  unsigned long Read(int id, char* buffer, unsigned long length) override;
  unsigned long Write(int, const char*, unsigned long) override { return 0; }
  unsigned long Remaining(int /*id*/) override { return m_entryLeft; }
  // Finding out would cost a pass over the archive.
  bool Exists(const char* /*name*/) override { return true; }

 private:
  enum class Header { kEntry, kEnd, kDamaged };

  bool Find(const char* name);
  Header ReadHeader(std::span<char> name);
  bool ReadLine(std::span<char> line);
  void SkipEntry();
  void Rewind();

  bool m_bArchiveOpen = false;
  Drive* m_drive;
  int m_archiveId = kNoFile;
  char m_archiveName[64] = {};
  unsigned m_entryLeft = 0;
  bool m_bInEntry = false;
};

}  // namespace qorIO
