// One large aligned buffer in front of a drive, so that callers may read any amount to anywhere.
#pragma once

#include "engine/io/drive.h"

namespace qorIO {

class AlignedBuffer {
 public:
  AlignedBuffer(unsigned alignment, unsigned size);
  // A copy would share m_allocation, and both destructors would delete it.
  AlignedBuffer(const AlignedBuffer&) = delete;
  AlignedBuffer& operator=(const AlignedBuffer&) = delete;
  ~AlignedBuffer() { delete[] m_allocation; }

  // Empties the buffer.
  void Bind(Drive* drive, int id);
  int BoundId() const { return m_id; }
  unsigned long Read(char* destination, unsigned long length);
  unsigned Buffered() const { return m_valid - m_position; }

 private:
  bool Refill();

  unsigned m_size;
  // Bytes from m_position up to m_valid are still to be handed out. m_position never passes
  // m_valid, so the unsigned subtraction in Buffered cannot wrap.
  unsigned m_valid = 0;
  unsigned m_alignment;
  unsigned m_position = 0;
  // The aligned start within m_allocation, so never the pointer to delete. It stays null when the
  // allocation fails; Refill then refuses, and reads give 0 bytes.
  char* m_data = nullptr;
  char* m_allocation;
  Drive* m_drive = nullptr;
  int m_id = kNoFile;
};

class BufferedDrive : public DriveWrapper {
 public:
  BufferedDrive(Drive* inner, unsigned alignment, unsigned size)
      : DriveWrapper(inner), m_buffer(alignment, size) {}

  int Open(const char* name, bool write, int* id) override;
  unsigned long Read(int id, char* buffer, unsigned long length) override;
  unsigned long Remaining(int id) override;
  // Errors are reported by the inner drive, and DriveWrapper does not pass this callback on.
  void SetErrorCallback(ErrorCallback callback) override { m_inner->SetErrorCallback(callback); }

 private:
  AlignedBuffer m_buffer;
};

}  // namespace qorIO
