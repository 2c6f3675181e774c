/*
 * Works out which jobs the cache lacks and makes each in a forked process, with at most one
 * running per processor. A child hands back its result through the cache and only its exit status
 * through wait, since nothing it changes in memory reaches the parent. MakeJobs starts children,
 * collects them and counts failures, so one failed job does not stop the others.
 */
#include "tools/disc/workshop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <thread>

#include "tools/disc/texture.h"
#include "tools/disc/video.h"

namespace disc {
namespace {

constexpr int kProgressLines = 10;  // When the output is a log rather than a terminal.

void WriteBytes(const Job& job, const fs::path& path) {
  lua_State* lua = job.PushField("make");
  job.Call(0, 1);
  size_t size;
  // The explicit size keeps bytes after a zero. The string stays on the Lua stack, which keeps it
  // alive while it is written.
  const char* bytes = lua_tolstring(lua, -1, &size);
  if (!bytes) throw std::runtime_error("make must return the file's bytes");
  WriteFile(path, {bytes, size});
}

void Write(const Job& job, const Cache& cache, const fs::path& path) {
  switch (job.kind) {
    case Job::Kind::kFile:
      return WriteBytes(job, path);
    case Job::Kind::kTexture:
      return WriteTexture(job, path);
    case Job::Kind::kVideo:
      return WriteVideo(job, cache, path);
  }
}

void ReportFault(const Job& job, const char* fault) {
  std::fprintf(stderr, "\n%s: %s: %s\n", job.recipe.c_str(), job.name.c_str(), fault);
}

pid_t Start(const Job& job, const Cache& cache) {
  // Text still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t worker = fork();
  if (worker < 0) throw std::system_error(errno, std::generic_category(), "cannot start a job");
  if (worker > 0) return worker;

  // Without this, children would go on working after the parent is killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int result = EXIT_SUCCESS;
  // An exception that left this function would carry the child on into its copy of the loop in
  // MakeJobs.
  try {
    cache.Get(job.key, [&](const fs::path& path) { Write(job, cache, path); });
  } catch (const std::exception& fault) {
    ReportFault(job, fault.what());
    result = EXIT_FAILURE;
  }
  std::fflush(nullptr);
  // Skips the exit handlers and static destructors inherited from the parent. It does not flush
  // stdio either, hence the call before it.
  _exit(result);
}

// Long videos go first, so that no processor is left with one at the end.
std::vector<const Job*> MissingJobs(const std::vector<Job>& jobs, const Cache& cache) {
  std::vector<const Job*> missing;
  std::set<std::string> keys;
  for (const Job& job : jobs) {
    // Two jobs with the same key would otherwise run at once to make the same entry.
    if (!cache.Has(job.key) && keys.insert(job.key).second) missing.push_back(&job);
  }
  // Jobs without seconds count as 0 and keep their order at the end.
  std::ranges::stable_sort(missing, std::greater(),
                           [](const Job* job) { return job->Number("seconds").value_or(0); });
  return missing;
}

void ShowProgress(int done, int total, const Job& job) {
  // A terminal gets one line, rewritten each time. A log gets a line only when the count passes
  // another tenth: of 25 jobs, the 3rd, 5th and 8th print, and the last always does.
  if (isatty(STDOUT_FILENO)) {
    std::printf("\r\033[KMaking the disc: %d of %d, %s", done, total, job.name.c_str());
    if (done == total) std::printf("\n");
  } else if (done * kProgressLines / total != (done - 1) * kProgressLines / total) {
    std::printf("[%d/%d] %s\n", done, total, job.name.c_str());
  }
  std::fflush(stdout);
}

}  // namespace

int MakeJobs(const std::vector<Job>& jobs, const Cache& cache) {
  const std::vector<const Job*> missing = MissingJobs(jobs, cache);
  const int total = std::ssize(missing);
  // The library may report 0 when it cannot tell, and then nothing would ever start.
  const size_t processors = std::max(1u, std::thread::hardware_concurrency());
  std::map<pid_t, const Job*> running;
  int started = 0;
  int failed = 0;
  for (int done = 1; done <= total; ++done) {
    // Tops up the free places before each wait, so at least one child is running whenever wait is
    // called.
    for (; started < total && running.size() < processors; ++started) {
      running[Start(*missing[started], cache)] = missing[started];
    }
    int status = 0;
    const pid_t worker = wait(&status);
    // Refers to the caller's job, not to the map's entry, so it outlives the erase.
    const Job& job = *running.at(worker);
    running.erase(worker);
    // A child reports its own exceptions, but one killed by a signal cannot, so the parent speaks
    // for it. Either way the status is not 0.
    if (WIFSIGNALED(status)) ReportFault(job, strsignal(WTERMSIG(status)));
    if (status != 0) ++failed;
    ShowProgress(done, total, job);
  }
  if (failed > 0) throw std::runtime_error(std::to_string(failed) + " of the disc's files failed");
  return total;
}

// A set, because jobs may share an entry, such as two videos with one soundtrackKey.
std::set<std::string> KeysOf(const std::vector<Job>& jobs) {
  std::set<std::string> keys;
  for (const Job& job : jobs) keys.insert({job.key, job.picturesKey, job.soundtrackKey});
  return keys;
}

}  // namespace disc
