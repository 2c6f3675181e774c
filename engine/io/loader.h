// Reads one file by name, from whichever drive serves it. A file that is missing from the archive
// has been reported by then, and reads as empty.
#pragma once

#include <span>

#include "engine/io/drive.h"

namespace qorIO {

void SetDriveCallback(Drive* (*callback)(const char* name));

class Loader {
 public:
  explicit Loader(const char* name);
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;
  ~Loader() { Close(); }

  bool IsOpen() const { return m_drive && m_id != kNoFile; }
  // Right after opening, the file's size.
  unsigned long Remaining();
  unsigned long Read(void* buffer, unsigned long length);
  // The rest of the file in a new block of the active heap, with a NUL behind it. When the heap
  // is full, that is reported and data() is null.
  std::span<char> ReadAll();
  void Close();

 private:
  Drive* m_drive;
  int m_id;
};

}  // namespace qorIO
