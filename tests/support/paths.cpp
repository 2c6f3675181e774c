/*
 * Gives tests the paths set by the build, scratch directories, and whole files read or written as
 * raw bytes.
 */
#include "tests/support/paths.h"

#include <fstream>
#include <random>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

fs::path BuiltDisc() { return GLIMMERBALL_DISC; }
fs::path ContentDir() { return GLIMMERBALL_CONTENT; }

TempDir::TempDir() {
  do {
    // A name that is already taken makes create_directory give false, and the loop draws another
    // number.
    m_path = fs::temp_directory_path() / ("glimmerball-" + std::to_string(std::random_device()()));
  } while (!fs::create_directory(m_path));
}

TempDir::~TempDir() {
  // Removal must not throw out of a destructor, so its error is dropped.
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace test
