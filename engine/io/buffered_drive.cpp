/*
 * Copies reads out of a block that Refill loads from the inner drive whenever it has run dry,
 * which leaves the inner drive's position ahead of the caller's.
 */
#include "engine/io/buffered_drive.h"

#include <algorithm>
#include <cstdint>

namespace qorIO {

AlignedBuffer::AlignedBuffer(unsigned alignment, unsigned size)
    : m_size(size), m_alignment(alignment), m_allocation(new char[size + alignment]) {
  if (!m_allocation) return;
  // A block at 0x1004 with alignment 64 moves up 60 bytes to 0x1040. One that is already aligned
  // moves up a full 64, which the extra bytes allocated still cover.
  m_data = m_allocation + (m_alignment - reinterpret_cast<uintptr_t>(m_allocation) % m_alignment);
}

void AlignedBuffer::Bind(Drive* drive, int id) {
  m_drive = drive;
  m_id = id;
  m_valid = 0;
  m_position = 0;
}

unsigned long AlignedBuffer::Read(char* destination, unsigned long length) {
  unsigned long total = 0;
  while (total < length && (Buffered() > 0 || Refill())) {
    const unsigned long count = std::min<unsigned long>(Buffered(), length - total);
    std::copy_n(m_data + m_position, count, destination + total);
    m_position += count;
    total += count;
  }
  return total;
}

bool AlignedBuffer::Refill() {
  if (!m_data || !m_drive || m_drive->Remaining(m_id) == 0) return false;
  m_valid = m_drive->Read(m_id, m_data, m_size);
  m_position = 0;
  return m_valid > 0;
}

int BufferedDrive::Open(const char* name, bool write, int* id) {
  const int file = m_inner->Open(name, write, id);
  m_buffer.Bind(m_inner, file);
  return file;
}

unsigned long BufferedDrive::Read(int id, char* buffer, unsigned long length) {
  if (m_buffer.BoundId() != id) m_buffer.Bind(m_inner, id);
  return m_buffer.Read(buffer, length);
}

unsigned long BufferedDrive::Remaining(int id) {
  // Buffered bytes have left the inner drive but not reached the caller. After 10 bytes of a
  // 200000-byte file through a 131072-byte buffer, 131062 + 68928 gives 199990.
  return (m_buffer.BoundId() == id ? m_buffer.Buffered() : 0) + m_inner->Remaining(id);
}

}  // namespace qorIO
