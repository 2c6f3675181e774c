// Whole files, read and written. Failures throw runtime_error.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace disc {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);

// Has `write` make the file under a temporary name, so that nobody sees half of it.
void ReplaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write);

}  // namespace disc
