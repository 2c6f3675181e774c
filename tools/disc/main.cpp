// make_disc: builds the game's disc from content/. See content/README.md.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <sstream>

#include "tools/disc/mastering.h"
#include "tools/disc/preview.h"
#include "tools/disc/recipes.h"
#include "tools/disc/workshop.h"

namespace disc {
namespace {

constexpr const char* kUsage = R"(Usage: make_disc COMMAND [PATTERN...] [OPTION VALUE...]
  build                 make the whole disc
  make PATTERN...       make some files, and say where the cache has them
  list PATTERN...       show files in their stored order, with their recipes
  preview PATTERN...    draw textures and video frames on a contact sheet
A pattern is part of a name, and may hold * and ?.
  --content DIR         the sources
  --out PATH            the disc's directory, or the sheet (preview.png)
  --at SECONDS,...      the moments of each video to preview
  --frames N            or so many, evenly spread (4)
  --cell PIXELS         the greatest width of a picture on the sheet
The cache is $GLIMMERBALL_CACHE, or disc-cache in the build directory.
)";

// 200 MiB, that is 209,715,200 bytes.
constexpr uintmax_t kSpareCacheBytes = uintmax_t{200} << 20;

struct Arguments {
  std::string command;
  std::vector<std::string> patterns;
  std::map<std::string, std::string> options;

  // Names are looked up with their leading dashes, as Parse stores them.
  std::string Option(const std::string& name, const std::string& otherwise) const {
    return options.contains(name) ? options.at(name) : otherwise;
  }
};

// words[0] is the program and words[1] the command. Without a command it stays empty, which main
// answers with the usage text. After that, an option takes the next word as its value, and a
// repeated option keeps the last one.
Arguments Parse(std::span<char*> words) {
  Arguments arguments;
  if (words.size() > 1) arguments.command = words[1];
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string word = words[i];
    if (word.starts_with("--") && i + 1 < words.size()) {
      arguments.options[word] = words[++i];
    } else {
      // The stars let the word stand anywhere in a name: "ball" becomes "*ball*".
      arguments.patterns.push_back("*" + word + "*");
    }
  }
  return arguments;
}

// Null if the build keeps a cache of its own.
const char* SharedCache() {
  const char* directory = std::getenv("GLIMMERBALL_CACHE");
  // An empty variable counts as unset.
  return directory && *directory ? directory : nullptr;
}

// GLIMMERBALL_BUILD has to be a string literal, since it is joined to the next one at compile
// time.
Cache OpenCache() { return Cache(SharedCache() ? SharedCache() : GLIMMERBALL_BUILD "/disc-cache"); }

std::vector<Job> AllJobs(const Arguments& arguments) {
  return LoadJobs(arguments.Option("--content", GLIMMERBALL_CONTENT));
}

// Without patterns this is the whole disc. Otherwise a job stays if at least one pattern matches
// its name, and the order from LoadJobs is kept. A choice that leaves nothing is an error, so a
// mistyped name does not pass for success.
std::vector<Job> ChosenJobs(const Arguments& arguments) {
  std::vector<Job> jobs = AllJobs(arguments);
  if (arguments.patterns.empty()) return jobs;
  std::erase_if(jobs, [&](const Job& job) {
    return std::ranges::none_of(arguments.patterns,
                                [&](const auto& pattern) { return Matches(pattern, job.name); });
  });
  if (jobs.empty()) throw std::runtime_error("no file of the disc has such a name");
  return jobs;
}

void Build(const Arguments& arguments) {
  const std::vector<Job> jobs = AllJobs(arguments);
  const Cache cache = OpenCache();
  // Has to come before MasterDisc, which takes files from the cache by their keys.
  const int made = MakeJobs(jobs, cache);
  MasterDisc(jobs, cache, arguments.Option("--out", GLIMMERBALL_BUILD "/disc"));
  // What other builds need of a shared cache cannot be known here.
  if (!SharedCache()) cache.Trim(KeysOf(jobs), kSpareCacheBytes);
  std::printf("The disc has %zu files, %d of them new.\n", jobs.size(), made);
}

// Leaves the disc alone and prints, for each chosen job, its name, a tab and the path of its cache
// entry.
void Make(const Arguments& arguments) {
  const std::vector<Job> jobs = ChosenJobs(arguments);
  const Cache cache = OpenCache();
  MakeJobs(jobs, cache);
  for (const Job& job : jobs) {
    std::printf("%s\t%s\n", job.name.c_str(), cache.PathOf(job.key).c_str());
  }
}

void List(const Arguments& arguments) {
  // Indexed by the start-up flag, then the game flag. A job with neither is a loose file, shown as
  // "disc"; one with the first alone is "start_up".
  constexpr const char* kPlaces[2][2] = {{"disc", "game"}, {"start_up", "both"}};
  for (const Job& job : ChosenJobs(arguments)) {
    std::printf("%-9s%-56s %s\n", kPlaces[job.inStartUpArchive][job.inGameArchive],
                job.name.c_str(), job.recipe.c_str());
  }
}

void Preview(const Arguments& arguments) {
  PreviewOptions options;
  std::istringstream times(arguments.Option("--at", ""));
  // An empty text yields no times; "1,2.5" yields 1 and 2.5. A word that is no number makes
  // std::stod throw, and main reports it.
  for (std::string time; std::getline(times, time, ',');) options.times.push_back(std::stod(time));
  // The default goes out as text and comes back, so PreviewOptions alone decides it.
  options.frames = std::stoi(arguments.Option("--frames", std::to_string(options.frames)));
  options.cell = std::stoi(arguments.Option("--cell", "0"));
  WritePreview(ChosenJobs(arguments), OpenCache(), options,
               arguments.Option("--out", "preview.png"));
}

}  // namespace
}  // namespace disc

int main(int argc, char** argv) {
  const std::map<std::string, void (*)(const disc::Arguments&)> commands = {
      {"build", disc::Build},
      {"make", disc::Make},
      {"list", disc::List},
      {"preview", disc::Preview}};
  const disc::Arguments arguments = disc::Parse(std::span(argv, argc));
  // Checked here, since at() below would throw outside the usage text's reach.
  if (!commands.contains(arguments.command)) {
    std::fputs(disc::kUsage, stderr);
    return EXIT_FAILURE;
  }
  // Commands report failure by throwing. The message goes to stderr, and the exit status tells a
  // calling script.
  try {
    commands.at(arguments.command)(arguments);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "make_disc: %s\n", fault.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
