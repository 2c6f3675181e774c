// The files behind the flash memory. Results are NANDResult values.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/flash/conditions.h"
#include "platform/formats/bytes.h"

namespace platform::flash {

int ToResult(const std::error_code& error);

// Success only when the path exists and is of that type.
int Expect(const std::filesystem::path& path, std::filesystem::file_type type);
int ReadWhole(const std::filesystem::path& path, formats::Bytes& bytes);
// Whatever happens meanwhile, a power cut included, the file is afterwards the old or the new one.
int ReplaceWhole(const std::filesystem::path& path, formats::ByteView bytes);
// On the disk where the directory is, or would be created.
Space FreeSpace(const std::filesystem::path& dir);

}  // namespace platform::flash
