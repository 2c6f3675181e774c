/*
 * Serves named files from one archive that can only be read forwards. Open walks the entry headers
 * from the current position, Read hands out the found entry's data, and Close skips what is left
 * of it, so that the next header is where ReadHeader expects it. Files opened in their stored
 * order therefore need no second pass.
 */
#include "engine/io/archived_drive.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/debug/assert.h"
#include "engine/util/text.h"

namespace qorIO {
namespace {

constexpr int kEntryId = 1337;
constexpr int kNameSize = 256;
constexpr int kSizeLineSize = 128;
constexpr int kSkipPieceSize = 1024;

const char* WithoutLeadingSlash(const char* name) { return name[0] == '/' ? name + 1 : name; }

}  // namespace

void ArchivedDrive::OpenArchive(const char* name) {
  CopyText(m_archiveName, name);
  Rewind();
}

// Drive has no seek, so going back means closing and opening again.
void ArchivedDrive::Rewind() {
  CloseArchive();
  m_archiveId = m_drive->Open(m_archiveName, false, nullptr);
  m_bArchiveOpen = m_archiveId != kNoFile;
}

void ArchivedDrive::CloseArchive() {
  if (m_bArchiveOpen) m_drive->Close(m_archiveId);
  m_bArchiveOpen = false;
  m_bInEntry = false;
  m_entryLeft = 0;
}

int ArchivedDrive::Open(const char* name, bool write, int* id) {
  QOR_ASSERT(write == false);
  const int file = Find(WithoutLeadingSlash(name)) ? kEntryId : kNoFile;
  if (id) *id = file;
  return file;
}

bool ArchivedDrive::Find(const char* name) {
  bool reopened = false;
  // With entries A, B and C and B opened last, a search for A passes C, meets the end, rewinds and
  // finds A. A missing name costs the rest of the archive and one full pass, and leaves the
  // archive at its start.
  for (;;) {
    SkipEntry();
    char stored[kNameSize];
    const Header header = ReadHeader(stored);
    if (header == Header::kEntry) {
      if (EqualIgnoringCase(name, stored) || EqualIgnoringCase(name, WithoutLeadingSlash(stored))) {
        return true;
      }
      continue;
    }
    // Damage ends the archive early: what is stored before it can still be found.
    if (header == Header::kDamaged) QOR_REPORT("%s is damaged", m_archiveName);
    Rewind();
    if (reopened) {
      QOR_REPORT("!bReopened: %s is not in %s", name, m_archiveName);
      return false;
    }
    reopened = true;
  }
}

ArchivedDrive::Header ArchivedDrive::ReadHeader(std::span<char> name) {
  if (!m_bArchiveOpen || m_drive->Remaining(m_archiveId) == 0) return Header::kEnd;
  const bool wholeName = ReadLine(name);
  // Checked before wholeName, so that an end marker without a newline behind it still counts as a
  // proper end.
  if (std::strcmp(name.data(), "ARCHIVE_EOF") == 0) return Header::kEnd;

  char sizeLine[kSizeLineSize];
  if (!wholeName || !ReadLine(sizeLine)) return Header::kDamaged;
  const long size = std::strtol(sizeLine, nullptr, 10);
  if (size < 0 || static_cast<unsigned long>(size) > m_drive->Remaining(m_archiveId)) {
    return Header::kDamaged;
  }
  m_entryLeft = size;
  m_bInEntry = true;
  return Header::kEntry;
}

// False when the line does not end within the buffer or the archive.
bool ArchivedDrive::ReadLine(std::span<char> line) {
  for (char& c : line) {
    const bool read = m_drive->Read(m_archiveId, &c, 1) == 1;
    if (!read || c == '\n' || c == '\0') {
      c = '\0';
      return read;
    }
  }
  line.back() = '\0';
  return false;
}

unsigned long ArchivedDrive::Read(int /*id*/, char* buffer, unsigned long length) {
  if (m_entryLeft == 0) return 0;
  const unsigned long count =
      m_drive->Read(m_archiveId, buffer, std::min<unsigned long>(length, m_entryLeft));
  m_entryLeft -= count;
  return count;
}

int ArchivedDrive::Close(int /*id*/) {
  SkipEntry();
  return 0;
}

void ArchivedDrive::SkipEntry() {
  // m_entryLeft is 0 both between entries and after an entry's last data byte, but only in the
  // second case is a separator still due. Without this flag, Find after Close would swallow the
  // first byte of the next name.
  if (!m_bInEntry) return;
  char scratch[kSkipPieceSize];
  while (Read(kEntryId, scratch, sizeof scratch) > 0) {
  }
  m_drive->Read(m_archiveId, scratch, 1);
  m_entryLeft = 0;
  m_bInEntry = false;
}

}  // namespace qorIO
