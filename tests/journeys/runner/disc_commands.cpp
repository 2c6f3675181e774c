// Commands for between two runs: changing the disc and the save directory.

#include <strings.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/journeys/runner/journey.h"
#include "tests/support/console_test.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

// Find searches these in order, so a name stored in both is read from the first.
constexpr const char* kArchives[] = {"arc1_wii.bin", "arc2_wii.bin"};

// Empty as long as the game plays the disc it was given. Once UseOwnDisc has made the copy, this
// keeps the way back, and being non-empty is what tells UseOwnDisc and RestoreDisc that a copy
// exists.
fs::path g_untouchedDisc;

bool SameName(const std::string& stored, const char* name) {
  // Adding the bool skips one leading slash of the stored name, so "/Data/A.bin" matches
  // "data/a.bin". A slash at the start of `name` is not skipped.
  return strcasecmp(stored.c_str() + stored.starts_with('/'), name) == 0;
}

// From now on the game plays a copy, whose files are links to the real ones until they change.
void UseOwnDisc() {
  // A second change must build on the first, not start from a fresh copy.
  if (!g_untouchedDisc.empty()) return;
  g_untouchedDisc = g_settings.disc;
  g_settings.disc = g_settings.scratchDir / "disc";
  std::error_code otherDevice;
  constexpr auto kAll = fs::copy_options::recursive;
  // Hard links cannot cross file systems. The error code keeps that from throwing, and the plain
  // copy below then fills in whatever was not linked; that one does throw if it fails.
  fs::copy(g_untouchedDisc, g_settings.disc, kAll | fs::copy_options::create_hard_links,
           otherDevice);
  if (otherDevice)
    fs::copy(g_untouchedDisc, g_settings.disc, kAll | fs::copy_options::skip_existing);
}

void ReplaceFile(const char* name, std::string_view bytes) {
  // Removing the name first breaks the hard link. Writing into the existing file would change the
  // untouched disc as well, since both names lead to the same data.
  fs::remove(g_settings.disc / name);
  test::WriteFile(g_settings.disc / name, bytes);
}

std::optional<std::string> Find(const char* name) {
  // A loose file wins over one of the same name inside an archive.
  if (fs::exists(g_settings.disc / name)) return test::ReadFile(g_settings.disc / name);
  for (const char* archive : kArchives) {
    for (const auto& [stored, bytes] : test::ReadArchive(g_settings.disc / archive)) {
      if (SameName(stored, name)) return bytes;
    }
  }
  return std::nullopt;
}

int ReadDisc(lua_State* L) {
  const std::optional<std::string> bytes = Find(luaL_checkstring(L, 1));
  // Pushed with its length, so zero bytes inside the file survive. A name found nowhere gives the
  // script no value.
  if (bytes) lua_pushlstring(L, bytes->data(), bytes->size());
  return bytes ? 1 : 0;
}

int WriteDisc(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  size_t size = 0;
  const char* data = luaL_checklstring(L, 2, &size);
  UseOwnDisc();
  // Decided before anything is written: a name that neither archive holds becomes a loose file, or
  // replaces one.
  const bool archived = std::ranges::any_of(kArchives, [&](const char* archive) {
    return std::ranges::any_of(test::ReadArchive(g_settings.disc / archive),
                               [&](const auto& file) { return SameName(file.first, name); });
  });
  if (!archived) {
    ReplaceFile(name, {data, size});
    return 0;
  }
  // Both archives are unpacked and rebuilt, so a file stored in both is changed in both.
  for (const char* archive : kArchives) {
    test::Files files = test::ReadArchive(g_settings.disc / archive);
    for (auto& [stored, bytes] : files) {
      if (SameName(stored, name)) bytes.assign(data, size);
    }
    ReplaceFile(archive, test::MakeArchive(files));
  }
  return 0;
}

// Only a file of the disc's own, not one inside an archive.
int RemoveDisc(lua_State* L) {
  UseOwnDisc();
  // This takes away only the copy's link; the untouched disc keeps its file.
  fs::remove(g_settings.disc / luaL_checkstring(L, 1));
  return 0;
}

int RestoreDisc(lua_State* /*L*/) {
  // Without a copy, `g_settings.disc` is still the real disc, which the next line would delete.
  if (g_untouchedDisc.empty()) return 0;
  fs::remove_all(g_settings.disc);
  // Emptying the remembered path lets the next change make a new copy.
  g_settings.disc = std::exchange(g_untouchedDisc, {});
  return 0;
}

int EraseSave(lua_State* /*L*/) {
  // A file that does not exist is passed over without an error.
  for (const char* name : {"GLMRProfile", "banner.bin"}) fs::remove(g_settings.saveDir / name);
  return 0;
}

int DamageSave(lua_State* /*L*/) {
  const fs::path file = g_settings.saveDir / "GLMRProfile";
  std::string bytes = test::ReadFile(file);
  // Flips the lowest bit of the middle byte, for example byte 50 of 100, so the size stays the
  // same and only the content is wrong.
  bytes.at(bytes.size() / 2) ^= 1;
  test::WriteFile(file, bytes);
  return 0;
}

}  // namespace

void AddDiscCommands(lua_State* L) {
  static constexpr luaL_Reg kCommands[] = {
      {"read_disc", ReadDisc},       {"write_disc", WriteDisc}, {"remove_disc", RemoveDisc},
      {"restore_disc", RestoreDisc}, {"erase_save", EraseSave}, {"damage_save", DamageSave}};
  AddCommands(L, kCommands);
}

}  // namespace journey
