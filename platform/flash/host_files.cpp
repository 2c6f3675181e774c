#include "platform/flash/host_files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/flash.h"

namespace platform::flash {
namespace {

namespace fs = std::filesystem;

// Far more than any file of ours; the rest of a longer one is never needed to see that it is bad.
constexpr size_t kLargestFile = 1 << 20;
constexpr uint64_t kUnlimited = std::numeric_limits<uint64_t>::max();

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File Open(const fs::path& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), std::fclose};
}

int LastError() { return ToResult({errno, std::generic_category()}); }

int WriteThrough(const fs::path& path, formats::ByteView bytes) {
  const File file = Open(path, "wbe");
  if (!file) return LastError();
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
    return LastError();
  }
  return NAND_RESULT_OK;
}

}  // namespace

// A full disk is not NAND_RESULT_MAXBLOCKS, from which the game has no way on. Replacing a file
// takes room here that no space check asks for, and the player can make some and save again.
int ToResult(const std::error_code& error) {
  switch (error.value()) {
    case 0:
      return NAND_RESULT_OK;
    case ENOENT:
      return NAND_RESULT_NOEXISTS;
    case EACCES:
    case EPERM:
    case EROFS:
      return NAND_RESULT_ACCESS;
    case EIO:
      return NAND_RESULT_ECC_CRIT;
    default:
      return NAND_RESULT_UNKNOWN;
  }
}

int Expect(const fs::path& path, fs::file_type type) {
  std::error_code error;
  if (fs::status(path, error).type() == type) return NAND_RESULT_OK;
  return error ? ToResult(error) : NAND_RESULT_INVALID;
}

int ReadWhole(const fs::path& path, formats::Bytes& bytes) {
  const File file = Open(path, "rbe");
  if (!file) return LastError();
  bytes.resize(kLargestFile);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  return std::ferror(file.get()) ? LastError() : NAND_RESULT_OK;
}

int ReplaceWhole(const fs::path& path, formats::ByteView bytes) {
  const fs::path temporary = path.string() + ".new";
  int result = WriteThrough(temporary, bytes);
  if (result == NAND_RESULT_OK && std::rename(temporary.c_str(), path.c_str()) != 0) {
    result = LastError();
  }
  if (result != NAND_RESULT_OK) {
    unlink(temporary.c_str());
  } else if (const File dir = Open(path.parent_path(), "re")) {
    fsync(fileno(dir.get()));  // Makes the new name last as well.
  }
  return result;
}

Space FreeSpace(const fs::path& dir) {
  struct statvfs disk = {};
  if (statvfs(dir.empty() ? "." : dir.c_str(), &disk) != 0) {
    return dir.has_relative_path() ? FreeSpace(dir.parent_path()) : Space{kUnlimited, kUnlimited};
  }
  // Some file systems have no limit on files, and report a limit of 0.
  return {disk.f_bavail * disk.f_frsize / NAND_BLOCK_SIZE,
          disk.f_files == 0 ? kUnlimited : disk.f_favail};
}

}  // namespace platform::flash
