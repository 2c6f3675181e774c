// Finished work, kept under the digest of all that went into it. Several builds may share one
// cache: whoever comes second waits for the first instead of doing the work again.
#pragma once

#include <set>

#include "tools/disc/files.h"

namespace disc {

class Cache {
 public:
  explicit Cache(const fs::path& directory) : m_directory(fs::absolute(directory)) {
    fs::create_directories(m_directory);
  }

  fs::path PathOf(const std::string& key) const { return m_directory / key; }
  bool Has(const std::string& key) const { return fs::exists(PathOf(key)); }

  // The entry's path, after having `write` make the entry if it is missing.
  fs::path Get(const std::string& key, const std::function<void(const fs::path&)>& write) const;

  // Drops the entries that are not `needed`, but for the newest that fit into `spareBytes`: those
  // make it quick to undo an edit.
  void Trim(const std::set<std::string>& needed, uintmax_t spareBytes) const;

 private:
  fs::path m_directory;
};

}  // namespace disc
