/*
 * Reads and writes whole files, and swaps in a new one by renaming it once it is complete.
 */
#include "tools/disc/files.h"

#include <fstream>
#include <stdexcept>

namespace disc {

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that did not open gets size 0, and the read below then fails.
  std::string bytes(file ? fs::file_size(path) : 0, '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushed here, as the destructor would hide a failed write.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void ReplaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write) {
  const fs::path temporary = path.string() + ".part";
  fs::create_directories(path.parent_path());
  fs::remove(temporary);
  write(temporary);
  // If `write` throws, this is not reached and the old file stays.
  fs::rename(temporary, path);
}

}  // namespace disc
