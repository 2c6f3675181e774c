// The flash library's commands. An open file is held in memory, so that nothing of it reaches the
// save directory before it is closed.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/flash.h"
#include "platform/flash/conditions.h"
#include "platform/flash/host_files.h"

namespace platform::flash {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHomeDir = "/title/glimmerball/data";
constexpr char kBannerSignature[] = "GLBN";

// For reading, `bytes` is the whole file and `position` the next byte to give out. For writing,
// `bytes` collects what will be stored on closing, and `position` is unused.
struct OpenFile {
  fs::path path;
  NANDAccess access;
  formats::Bytes bytes = {};
  size_t position = 0;
};

Interceptor g_interceptor;
std::optional<Space> g_freeSpace;
// Keyed by the address of the caller's record, which must therefore stay the same from open to
// close and differ between files open together.
std::map<const NANDFileInfo*, OpenFile> g_openFiles;
std::set<fs::path> g_created;  // Waiting to be opened and written.

// Nothing for a path that is neither the home directory nor a plain name in it.
std::optional<fs::path> Resolve(std::string_view path) {
  if (!path.starts_with(kHomeDir)) return {};
  const fs::path& home = GetOptions().saveDir;
  const std::string_view rest = path.substr(kHomeDir.size());
  if (rest.empty()) return home;
  // The last slash must also be the first character. With the home directory removed, "/a.bin"
  // passes, while "/a/b" and "base" (from ".../database") do not. Names that begin with a dot are
  // refused, and ".." with them.
  if (rest.rfind('/') != 0 || rest == "/" || rest.starts_with("/.")) return {};
  // The slash has to go, because joining an absolute path would replace `home`.
  return home / rest.substr(1);
}

int Queue(Command command, NANDCompletion done, NANDCommandBlock* block,
          std::function<int()> work) {
  // Everything is captured by value, as the caller has returned by the time this runs. The
  // interceptor is asked at that point too, and an answer from it takes the place of the work,
  // which is then not done at all.
  Post([=] {
    const std::optional<int> forced = g_interceptor ? g_interceptor(command) : std::nullopt;
    done(forced ? *forced : work(), block);
  });
  return NAND_RESULT_OK;
}

int QueueOnPath(Command command, const char* path, NANDCompletion done, NANDCommandBlock* block,
                std::function<int(const fs::path&)> work) {
  // The path is resolved at once, so the caller's string need not outlive the call. A bad path is
  // still accepted here, and `done` gets NAND_RESULT_INVALID.
  return Queue(command, done, block, [work, hostPath = Resolve(path)] {
    return hostPath ? work(*hostPath) : NAND_RESULT_INVALID;
  });
}

int QueueOnFile(Command command, const NANDFileInfo* info, NANDCompletion done,
                NANDCommandBlock* block, std::function<int(OpenFile&)> work) {
  return Queue(command, done, block, [=] {
    // Looked up when the command runs, not when it is queued, so that a read can be queued before
    // the open ahead of it has finished.
    const auto file = g_openFiles.find(info);
    return file != g_openFiles.end() ? work(file->second) : NAND_RESULT_INVALID;
  });
}

int Open(const fs::path& path, const NANDFileInfo* info, NANDAccess access) {
  // A file opened for writing starts out empty, even if it exists, so closing it replaces the old
  // content and does not add to it.
  OpenFile file{path, access};
  int result = NAND_RESULT_OK;
  if (access == NAND_ACCESS_READ) {
    result = ReadWhole(path, file.bytes);
  } else if (g_created.erase(path) == 0) {
    // Without a pending creation the file must already exist. A pending one is used up by this
    // open.
    result = Expect(path, fs::file_type::regular);
  }
  // A failed open registers nothing. Opening on a record that is still in use discards its earlier
  // file and any bytes not yet stored.
  if (result == NAND_RESULT_OK) g_openFiles.insert_or_assign(info, std::move(file));
  return result;
}

}  // namespace

void Intercept(Interceptor interceptor) { g_interceptor = std::move(interceptor); }
// An empty `space` makes NANDCheckAsync ask the host again.
void SetFreeSpace(std::optional<Space> space) { g_freeSpace = space; }

}  // namespace platform::flash

using namespace platform::flash;

int NANDGetHomeDir(char path[NAND_MAX_PATH]) {
  // The copy returns its length, here 23, which is where the terminator belongs. The limit leaves
  // room for it in a full buffer.
  path[kHomeDir.copy(path, NAND_MAX_PATH - 1)] = '\0';
  return NAND_RESULT_OK;
}

int NANDChangeDirAsync(const char* dir, NANDCompletion done, NANDCommandBlock* block) {
  // Only checks that the directory exists. No current directory is kept, so paths must still begin
  // with kHomeDir.
  return QueueOnPath(Command::kChangeDir, dir, done, block,
                     [](const fs::path& path) { return Expect(path, fs::file_type::directory); });
}

int NANDCreateDirAsync(const char* dir, uint8_t /*permissions*/, uint8_t /*attributes*/,
                       NANDCompletion done, NANDCommandBlock* block) {
  return QueueOnPath(Command::kCreateDir, dir, done, block, [](const fs::path& path) {
    std::error_code error;
    // Makes missing parents too, and does not count an existing directory as an error.
    fs::create_directories(path, error);
    return ToResult(error);
  });
}

int NANDCheckAsync(uint32_t blocks, uint32_t inodes, uint32_t* answer, NANDCompletion done,
                   NANDCommandBlock* block) {
  return Queue(Command::kCheck, done, block, [=] {
    // `answer` is written only when the command runs, so it must live until `done`. With 10 blocks
    // free, a request for 10 fits and one for 11 sets NAND_CHECK_SYS_INSSPACE. The two home bits
    // are not set here.
    const Space free = g_freeSpace ? *g_freeSpace : FreeSpace(platform::GetOptions().saveDir);
    *answer = (blocks > free.blocks ? NAND_CHECK_SYS_INSSPACE : 0) |
              (inodes > free.inodes ? NAND_CHECK_SYS_INSINODE : 0);
    return NAND_RESULT_OK;
  });
}

int NANDGetStatusAsync(const char* path, NANDStatus* status, NANDCompletion done,
                       NANDCommandBlock* block) {
  return QueueOnPath(Command::kGetStatus, path, done, block, [=](const fs::path& file) {
    const int result = Expect(file, fs::file_type::regular);
    if (result != NAND_RESULT_OK) return result;
    std::error_code error;
    // This is the size on disk, so bytes written to a file that is still open do not count.
    status->length = static_cast<uint32_t>(fs::file_size(file, error));
    return ToResult(error);
  });
}

int NANDCreateAsync(const char* path, uint8_t /*permissions*/, uint8_t /*attributes*/,
                    NANDCompletion done, NANDCommandBlock* block) {
  return QueueOnPath(Command::kCreate, path, done, block, [](const fs::path& file) -> int {
    if (Expect(file, fs::file_type::regular) == NAND_RESULT_OK) return NAND_RESULT_EXISTS;
    // Only the name is noted. The file appears on disk when it has been opened for writing and
    // closed.
    g_created.insert(file);
    return NAND_RESULT_OK;
  });
}

int NANDDeleteAsync(const char* path, NANDCompletion done, NANDCommandBlock* block) {
  return QueueOnPath(Command::kDelete, path, done, block, [](const fs::path& file) -> int {
    std::error_code error;
    // fs::remove gives false without an error when there was nothing to remove, and only that case
    // becomes NAND_RESULT_NOEXISTS.
    return fs::remove(file, error) || error ? ToResult(error) : NAND_RESULT_NOEXISTS;
  });
}

int NANDOpenAsync(const char* path, NANDFileInfo* info, NANDAccess access, NANDCompletion done,
                  NANDCommandBlock* block) {
  return QueueOnPath(Command::kOpen, path, done, block,
                     [=](const fs::path& file) { return Open(file, info, access); });
}

int NANDReadAsync(NANDFileInfo* info, void* buffer, uint32_t length, NANDCompletion done,
                  NANDCommandBlock* block) {
  return QueueOnFile(Command::kRead, info, done, block, [=](OpenFile& file) -> int {
    if (file.access != NAND_ACCESS_READ) return NAND_RESULT_ACCESS;
    // `position` cannot pass the size, so the subtraction does not wrap. With 100 bytes and 90
    // read, a request for 32 gives 10, and the next one 0.
    const size_t count = std::min<size_t>(length, file.bytes.size() - file.position);
    std::copy_n(file.bytes.data() + file.position, count, static_cast<uint8_t*>(buffer));
    file.position += count;
    return static_cast<int>(count);
  });
}

int NANDWriteAsync(NANDFileInfo* info, const void* buffer, uint32_t length, NANDCompletion done,
                   NANDCommandBlock* block) {
  return QueueOnFile(Command::kWrite, info, done, block, [=](OpenFile& file) -> int {
    if (file.access != NAND_ACCESS_WRITE) return NAND_RESULT_ACCESS;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    // The caller's buffer is read only now, so it must stay unchanged until `done`. Each write
    // goes on the end.
    file.bytes.insert(file.bytes.end(), bytes, bytes + length);
    return static_cast<int>(length);
  });
}

int NANDCloseAsync(NANDFileInfo* info, NANDCompletion done, NANDCommandBlock* block) {
  return QueueOnFile(Command::kClose, info, done, block, [=](OpenFile& file) {
    const bool written = file.access == NAND_ACCESS_WRITE;
    const int result = written ? ReplaceWhole(file.path, file.bytes) : NAND_RESULT_OK;
    // Comes last, because `file` refers into the map and is gone afterwards. The record is dropped
    // even when storing failed, so another close gives NAND_RESULT_INVALID.
    g_openFiles.erase(info);
    return result;
  });
}

void NANDInitBanner(NANDBanner* banner) {
  *banner = {};
  // Copies the four letters without the terminator. It must follow the clearing, which would wipe
  // them.
  std::memcpy(banner->signature, kBannerSignature, sizeof banner->signature);
}
