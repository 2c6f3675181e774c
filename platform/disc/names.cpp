// From names on the disc to files of the host.

#include <strings.h>

#include <set>
#include <string>

#include "platform/disc/drive.h"
#include "platform/os.h"

namespace platform::disc {
namespace {

namespace fs = std::filesystem;

// Only what the directory lists can match, so ".." never does; nor does a link, wherever it leads.
std::optional<fs::path> FindEntry(const fs::path& directory, const fs::path& name) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0 &&
        !entry.is_symlink(error)) {
      return entry.path();
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> Resolve(std::string_view name) {
  std::optional<fs::path> path = GetOptions().discDir;
  for (const fs::path& component : fs::path(name).relative_path()) {
    if (component != ".") path = FindEntry(*path, component);
    if (!path) return std::nullopt;
  }
  std::error_code error;
  return fs::is_regular_file(*path, error) ? path : std::nullopt;
}

void ReportMissing(std::string_view name) {
  static std::set<std::string, std::less<>> reported;
  if (!reported.emplace(name).second) return;
  const fs::path path = GetOptions().discDir / fs::path(name).relative_path();
  OSReport("Cannot open %s\n", path.c_str());
}

}  // namespace platform::disc
