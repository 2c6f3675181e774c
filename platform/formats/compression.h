// Deflate, for the formats that have to fit the console's memory.
#pragma once

#include "platform/formats/bytes.h"

namespace formats {

Bytes Compress(ByteView bytes);
// False unless the data is whole and fills `destination` exactly.
bool Decompress(ByteView compressed, std::span<uint8_t> destination);

}  // namespace formats
