/*
 * Passes each call on to its observer callback, if one is set; the 0 returned is neither an id nor
 * a byte count, so overrides must supply their own.
 */
#include "engine/io/drive.h"

namespace qorIO {

int Drive::Open(const char* name, bool /*write*/, int* id) {
  if (m_openCallback) m_openCallback(this, id ? *id : kNoFile, name);
  return 0;
}

int Drive::Close(int id) {
  if (m_closeCallback) m_closeCallback(this, id);
  return 0;
}

unsigned long Drive::Read(int id, char* buffer, unsigned long length) {
  if (m_readCallback) m_readCallback(this, id, buffer, length);
  return 0;
}

}  // namespace qorIO
