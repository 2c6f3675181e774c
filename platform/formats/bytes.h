// Byte strings, as the file formats take and give them.
#pragma once

#include <algorithm>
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

// The same for a block that our own code asks for, with no more than the usual alignment: a small
// one takes a header of a word and is rounded up to 16 bytes, and none takes fewer than 32.
constexpr uint64_t OwnBlockBytes(uint64_t bytes) {
  constexpr uint64_t kHeader = 8;
  constexpr uint64_t kUnit = 16;
  constexpr uint64_t kSmallest = 32;
  constexpr uint64_t kSmallestMapped = 128 << 10;
  constexpr uint64_t kPage = 4096;
  if (bytes >= kSmallestMapped) return (bytes + 2 * kHeader + kPage - 1) / kPage * kPage;
  return std::max(kSmallest, (bytes + kHeader + kUnit - 1) / kUnit * kUnit);
}

}  // namespace formats
