/*
 * Makes missing cache entries under a lock file for each key, and prunes the cache's directory by
 * age and size. Entries are written through ReplaceFile, so that Has sees only finished ones.
 */
#include "tools/disc/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <system_error>

namespace disc {
namespace {

// The system drops the lock when its holder dies, so an interrupted build blocks nobody.
class FileLock {
 public:
  explicit FileLock(const fs::path& path) : m_file(open(path.c_str(), O_CREAT | O_RDWR, 0666)) {
    if (m_file < 0 || flock(m_file, LOCK_EX) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot lock " + path.string());
    }
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Closing the file also gives up the lock.
  ~FileLock() { close(m_file); }

 private:
  int m_file;
};

}  // namespace

fs::path Cache::Get(const std::string& key,
                    const std::function<void(const fs::path&)>& write) const {
  if (!Has(key)) {
    const fs::path lockPath = PathOf(key + ".lock");
    const FileLock lock(lockPath);
    // Another build may have made the entry while this one waited for the lock.
    if (!Has(key)) ReplaceFile(PathOf(key), write);
    fs::remove(lockPath);
  }
  return PathOf(key);
}

void Cache::Trim(const std::set<std::string>& needed, uintmax_t spareBytes) const {
  std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_directory)) {
    if (!needed.contains(entry.path().filename())) {
      newestFirst.emplace(entry.last_write_time(), entry.path());
    }
  }
  uintmax_t bytes = 0;
  for (const auto& [written, path] : newestFirst) {
    bytes += fs::file_size(path);
    // Removed files stay in the sum: with 10 to spare, sizes 4, 5, 3 and 1 add up to 4, 9, 12 and
    // 13, and the last two go.
    if (bytes > spareBytes) fs::remove(path);
  }
}

}  // namespace disc
