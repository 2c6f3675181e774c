// Where tests find the built disc and put their own files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

std::filesystem::path BuiltDisc();
// The sources that it is made from.
std::filesystem::path ContentDir();

// A new directory that is removed with all it holds.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// Creates the directories on the way.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace test
