/*
 * Reads a file through the drive that the installed callback picks, so SetDriveCallback must run
 * before a Loader is built. After a failed open or a Close, Remaining and Read give 0.
 */
#include "engine/io/loader.h"

#include "engine/debug/assert.h"

namespace qorIO {
namespace {
Drive* (*g_driveCallback)(const char* name) = nullptr;
}

void SetDriveCallback(Drive* (*callback)(const char*)) { g_driveCallback = callback; }

Loader::Loader(const char* name)
    : m_drive(QOR_ASSERT(g_driveCallback) ? g_driveCallback(name) : nullptr),
      m_id(m_drive ? m_drive->Open(name, false, nullptr) : kNoFile) {}

unsigned long Loader::Remaining() { return IsOpen() ? m_drive->Remaining(m_id) : 0; }

unsigned long Loader::Read(void* buffer, unsigned long length) {
  return IsOpen() ? m_drive->Read(m_id, static_cast<char*>(buffer), length) : 0;
}

std::span<char> Loader::ReadAll() {
  const unsigned long size = Remaining();
  // The extra byte holds the NUL, so even an empty file gets a block, which the caller must
  // delete[].
  char* data = new char[size + 1];
  if (!data) return {};
  const unsigned long count = Read(data, size);
  data[count] = '\0';
  return {data, count};
}

void Loader::Close() {
  if (IsOpen()) m_drive->Close(m_id);
  // Makes the destructor's Close do nothing after an explicit one.
  m_drive = nullptr;
}

}  // namespace qorIO
