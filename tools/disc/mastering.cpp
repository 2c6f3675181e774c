/*
 * Brings the disc's directory in line with the jobs, rewriting only what changed. A Disc reads the
 * previous run's list, Put compares each file's key with it, and Finish deletes what was not put
 * again and writes the new list. Finish must come last, for it takes files not yet put for
 * leftovers.
 */
#include "tools/disc/mastering.h"

#include <fstream>
#include <map>

#include "tools/disc/digest.h"

namespace disc {
namespace {

struct Archive {
  const char* name;
  // Picks the flag in Job that decides membership, so one job can be in both archives.
  bool Job::*holds;
};

constexpr Archive kArchives[] = {
    {"arc1_wii.bin", &Job::inStartUpArchive},
    {"arc2_wii.bin", &Job::inGameArchive},
};

// Knows, from a list kept on the disc, the key of each file that the last run wrote.
class Disc {
 public:
  explicit Disc(const fs::path& directory) : m_directory(fs::absolute(directory)) {
    std::ifstream list(ListPath());
    // Each line is a key, a space and a name, which may itself hold spaces. Without a list, m_old
    // stays empty and all files are written anew.
    for (std::string key, name; list >> key && std::getline(list >> std::ws, name);) {
      m_old[name] = key;
    }
    // Should this run be interrupted, the next must not believe the list.
    fs::remove(ListPath());
  }

  void Put(const std::string& name, const std::string& key,
           const std::function<void(const fs::path&)>& write) {
    if (m_old[name] != key || !fs::exists(m_directory / name)) {
      // The old file may be a hard link to the same cache entry, left by an interrupted run.
      // Renaming one link over another does nothing, and the temporary file would stay.
      fs::remove(m_directory / name);
      ReplaceFile(m_directory / name, write);
    }
    m_old.erase(name);
    m_list += key + " " + name + "\n";
  }

  void Finish() {
    for (const auto& [name, key] : m_old) fs::remove(m_directory / name);
    ReplaceFile(ListPath(), [&](const fs::path& path) { WriteFile(path, m_list); });
  }

 private:
  fs::path ListPath() const { return m_directory / ".contents"; }

  fs::path m_directory;
  std::map<std::string, std::string> m_old;
  std::string m_list;
};

void PutArchive(Disc& disc, const Archive& archive, const std::vector<Job>& jobs,
                const Cache& cache) {
  Digest digest;
  for (const Job& job : jobs) {
    // A changed name, key or order gives the archive a new key, so Put writes it again.
    if (job.*archive.holds) digest.Add(job.name).Add(job.key);
  }
  disc.Put(archive.name, digest.Finish(), [&](const fs::path& path) {
    std::string bytes;
    for (const Job& job : jobs) {
      if (!(job.*archive.holds)) continue;
      const std::string data = ReadFile(cache.PathOf(job.key));
      // A file "a.txt" holding "hello" becomes "a.txt", "5" and "hello", each followed by a
      // newline.
      bytes += job.name + "\n" + std::to_string(data.size()) + "\n" + data + "\n";
    }
    WriteFile(path, bytes + "ARCHIVE_EOF\n");
  });
}

void LinkOrCopy(const fs::path& from, const fs::path& to) {
  std::error_code otherFileSystem;
  fs::create_hard_link(from, to, otherFileSystem);
  if (otherFileSystem) fs::copy_file(from, to);
}

}  // namespace

void MasterDisc(const std::vector<Job>& jobs, const Cache& cache, const fs::path& directory) {
  Disc disc(directory);
  for (const Archive& archive : kArchives) PutArchive(disc, archive, jobs, cache);
  for (const Job& job : jobs) {
    if (job.inStartUpArchive || job.inGameArchive) continue;
    disc.Put(job.name, job.key,
             [&](const fs::path& path) { LinkOrCopy(cache.PathOf(job.key), path); });
  }
  disc.Finish();
}

}  // namespace disc
