// Byte strings, as the file formats take and give them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

}  // namespace formats
