// Byte strings, as the file formats take and give them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace formats {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// What the host's allocator takes for a block of `bytes`: a little more than was asked for, and a
// large one in whole pages, since it may be mapped on its own.
constexpr uint64_t HeapBlockBytes(uint64_t bytes) {
  constexpr uint64_t kSlack = 128;  // For the alignment that FFmpeg asks, and the block's header.
  constexpr uint64_t kSmallestMapped = 128 << 10;
  constexpr uint64_t kPage = 4096;
  const uint64_t block = bytes + kSlack;
  return bytes < kSmallestMapped ? block : (block + kPage - 1) / kPage * kPage;
}

}  // namespace formats
