/*
 * Turns the Lua recipes into the list of jobs for the disc. Each recipe file runs in a fresh Lua
 * state, its declarations become Job objects, and each job gets keys computed from its table and
 * from digests of the sources. The jobs share ownership of their state, so their tables stay
 * available after loading. Names are checked for clashes before the load order is applied, because
 * that step may repeat a job on purpose.
 */
#include "tools/disc/recipes.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "tools/disc/digest.h"
#include "tools/disc/fingerprint.h"
#include "tools/disc/picture/binding.h"
#include "tools/disc/sound_binding.h"
#include "tools/disc/sources.h"

namespace disc {
namespace {

// Jobs that the load order does not mention keep the order of these folders, and of the sorted
// files within them.
constexpr const char* kRecipeFolders[] = {"art", "data", "sound", "videos"};
constexpr const char* kLoadOrder = "load_order.lua";
constexpr char kAnotherCopy = '+';

// The Lua files below a folder, relative to it and sorted.
std::vector<fs::path> LuaFilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  // With the error code, a folder that does not exist gives no files instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".lua") {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directories are listed in no fixed order, so sorting is what makes the order of the jobs
  // repeatable.
  std::ranges::sort(files);
  return files;
}

int ListFolder(lua_State* lua) {
  const char* folder = luaL_checkstring(lua, 1);
  lua_newtable(lua);
  int count = 0;
  for (fs::path& file : LuaFilesBelow(folder)) {
    lua_pushstring(lua, file.replace_extension().c_str());
    lua_rawseti(lua, -2, ++count);
  }
  return 1;
}

// A new state, with the function that runs a recipe on its stack.
std::shared_ptr<lua_State> NewState(const fs::path& content) {
  // The state closes when its last owner goes, and each job read from it is one.
  const std::shared_ptr<lua_State> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);
  OpenPictureBinding(lua);
  lua_setglobal(lua, "picture");
  OpenSoundBinding(lua);
  lua_setglobal(lua, "audio");
  // The prelude is loaded as a function, then called with the content folder and ListFolder. Its
  // single result is the function that Run calls.
  luaL_loadbuffer(lua, sources::kPrelude, std::strlen(sources::kPrelude), "=prelude");
  lua_pushstring(lua, content.c_str());
  lua_pushcfunction(lua, ListFolder);
  CallLua(lua, 2, 1);
  return state;
}

// Leaves the list of jobs on the stack, and above it what the file returned.
void Run(lua_State* lua, const fs::path& file) {
  // The function left by NewState is directly below this argument and is used up by the call, so
  // each state runs one file.
  lua_pushstring(lua, file.c_str());
  CallLua(lua, 1, 2);
}

std::string TextField(lua_State* lua, const char* field) {
  lua_getfield(lua, -1, field);
  // Copied before the pop, after which Lua may free its own text.
  std::string text = lua_tostring(lua, -1);
  lua_pop(lua, 1);
  return text;
}

Job ReadDeclaration(const std::shared_ptr<lua_State>& state) {
  lua_State* lua = state.get();
  const std::string kind = TextField(lua, "kind");
  const std::string archive = TextField(lua, "archive");
  Job job;
  if (kind == "texture") job.kind = Job::Kind::kTexture;
  if (kind == "video") job.kind = Job::Kind::kVideo;
  job.name = TextField(lua, "name");
  job.recipe = TextField(lua, "recipe");
  job.inStartUpArchive = archive == "start_up" || archive == "both";
  job.inGameArchive = archive == "game" || archive == "both";
  job.lua = state;
  lua_getfield(lua, -1, "table");
  // luaL_ref pops the table and keeps it from being collected. The number it returns means
  // something only in this state, which is why the job holds both.
  job.table = luaL_ref(lua, LUA_REGISTRYINDEX);
  return job;
}

void SetKeys(Job& job, Fingerprinter& fingerprinter) {
  lua_State* lua = job.lua.get();
  lua_rawgeti(lua, LUA_REGISTRYINDEX, job.table);
  Digest digest;
  digest.Add(fingerprinter.Of(-1, {"name", "archive", "soundtrack"}));
  if (job.kind != Job::Kind::kFile) digest.Add(sources::kPictureDigest);
  if (job.kind == Job::Kind::kTexture) digest.Add(sources::kTextureDigest);
  if (job.kind == Job::Kind::kVideo) digest.Add(sources::kVideoDigest);

  if (job.kind == Job::Kind::kVideo && job.Has("soundtrack")) {
    // The soundtrack is wrapped in a table with one entry, so that a table is fingerprinted
    // whatever the field holds.
    lua_newtable(lua);
    lua_rawseti(job.PushField("soundtrack"), -2, 1);
    job.soundtrackKey = Digest().Add(fingerprinter.Of(-1)).Add(sources::kVideoDigest).Finish();
    lua_pop(lua, 1);
    // Without `seconds`, a change in the soundtrack's key changes the pictures' key as well. With
    // it, that key is not added to theirs.
    if (!job.Has("seconds")) digest.Add(job.soundtrackKey);
    job.picturesKey = digest.Finish();
    // Made from both keys, so the finished video's key changes if either part does.
    job.key = Digest().Add(job.picturesKey).Add(job.soundtrackKey).Finish();
  } else {
    job.key = digest.Finish();
  }
  lua_pop(lua, 1);
}

// Each recipe has a state of its own, so that none can disturb another's keys.
void LoadRecipe(const fs::path& content, const fs::path& recipe, std::vector<Job>& jobs) {
  const std::shared_ptr<lua_State> state = NewState(content);
  lua_State* lua = state.get();
  Fingerprinter fingerprinter(
      lua, {{"picture", sources::kPictureDigest}, {"audio", sources::kSoundDigest}});
  Run(lua, recipe);
  // Drops what the recipe returned, leaving the list of jobs on top.
  lua_pop(lua, 1);
  for (size_t i = 1; i <= lua_objlen(lua, -1); ++i) {
    lua_rawgeti(lua, -1, i);
    // The reference holds only until the vector grows again, so it is not used beyond this turn of
    // the loop.
    Job& job = jobs.emplace_back(ReadDeclaration(state));
    lua_pop(lua, 1);
    try {
      SetKeys(job, fingerprinter);
    } catch (const std::exception& fault) {
      throw std::runtime_error(job.recipe + ": " + job.name + ": " + fault.what());
    }
  }
}

// The game ignores case, so names that differ only in it would hide one another.
void CheckNames(const std::vector<Job>& jobs) {
  std::map<std::string, const Job*> owners;
  for (const Job& job : jobs) {
    std::string name = job.name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // emplace keeps the first owner, so the message can name the earlier declaration: "Art/Logo"
    // after "art/logo" is refused.
    if (const auto [owner, isNew] = owners.emplace(name, &job); !isNew) {
      throw std::runtime_error(job.recipe + ": " + job.name + ": already declared at " +
                               owner->second->recipe);
    }
  }
}

void PlaceAgain(const std::string& name, std::vector<Job>& placed) {
  // Looks only among files already placed and by exact name, so a repeat must come after the entry
  // that placed the file.
  const auto first = std::ranges::find(placed, name, &Job::name);
  if (first == placed.end()) {
    throw std::runtime_error(std::string("content/") + kLoadOrder + ": no earlier file is " + name);
  }
  placed.push_back(Job(*first));
}

void PutInLoadOrder(const fs::path& content, std::vector<Job>& jobs) {
  if (!fs::exists(content / kLoadOrder)) return;
  const std::shared_ptr<lua_State> state = NewState(content);
  lua_State* lua = state.get();
  Run(lua, kLoadOrder);
  std::vector<Job> placed;
  // Here the value that the file returned stays on top, and that is the list being read.
  for (size_t i = 1; i <= lua_objlen(lua, -1); ++i) {
    lua_rawgeti(lua, -1, i);
    const std::string entry = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "";
    lua_pop(lua, 1);
    if (entry.starts_with(kAnotherCopy)) {
      PlaceAgain(entry.substr(1), placed);
      continue;
    }
    const auto matches = [&](const Job& job) { return Matches(entry, job.name); };
    std::ranges::copy_if(jobs, std::back_inserter(placed), matches);
    std::erase_if(jobs, matches);
  }
  // Jobs that no entry matched follow the placed ones, in their old order.
  jobs.insert(jobs.begin(), placed.begin(), placed.end());
}

}  // namespace

std::vector<Job> LoadJobs(const fs::path& content) {
  std::vector<Job> jobs;
  for (const fs::path folder : kRecipeFolders) {
    for (const fs::path& file : LuaFilesBelow(content / folder)) {
      LoadRecipe(content, folder / file, jobs);
    }
  }
  CheckNames(jobs);
  PutInLoadOrder(content, jobs);
  return jobs;
}

bool Matches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace disc
