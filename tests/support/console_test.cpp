/*
 * Packs and unpacks the archives on a test disc, and starts the test console. The constructor
 * switches on with an empty disc; InsertBuiltDisc then switches on again with another directory,
 * while InsertDisc writes archives into the present one.
 */
#include "tests/support/console_test.h"

#include <sstream>

#include "engine/app/start_up.h"
#include "engine/io/io.h"
#include "platform/console.h"

namespace test {

std::string MakeArchive(const Files& files) {
  std::string archive;
  for (const auto& [name, bytes] : files) {
    // The size comes before the contents, which may therefore hold line breaks: "hi" is stored as
    // 2, then hi.
    archive += name + '\n' + std::to_string(bytes.size()) + '\n' + bytes + '\n';
  }
  return archive + "ARCHIVE_EOF\n";
}

Files ReadArchive(const std::filesystem::path& path) {
  std::istringstream archive(ReadFile(path));
  Files files;
  // The end marker reads as a name with no size line after it, which stops the loop.
  for (std::string name, size; std::getline(archive, name) && std::getline(archive, size);) {
    std::string bytes(std::stoul(size), '\0');
    archive.read(bytes.data(), static_cast<std::streamsize>(bytes.size())).ignore();
    files.emplace_back(name, std::move(bytes));
  }
  return files;
}

ConsoleTest::ConsoleTest() {
  std::filesystem::create_directory(DiscDir());
  SwitchOn(DiscDir());
  InitMemory();
}

void ConsoleTest::SwitchOn(const std::filesystem::path& disc) {
  platform::SwitchOn({.form = platform::Form::kTest, .discDir = disc, .saveDir = SaveDir()});
}

void ConsoleTest::InsertBuiltDisc() {
  SwitchOn(BuiltDisc());
  IO::Init(false, false);
}

void ConsoleTest::InsertDisc(const Files& files) {
  for (const char* name : {"arc1_wii.bin", "arc2_wii.bin"}) {
    WriteFile(DiscDir() / name, MakeArchive(files));
  }
  IO::Init(false, false);
}

}  // namespace test
