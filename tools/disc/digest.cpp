/*
 * Wraps FFmpeg's MurmurHash3: Add feeds pieces into one running state, and Finish turns it into 32
 * hexadecimal digits.
 */
#include "tools/disc/digest.h"

#include <cstdint>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/murmur3.h>
}

namespace disc {
namespace {

constexpr int kDigestSize = 16;

}  // namespace

Digest::Digest() : m_state(av_murmur3_alloc(), av_free) { av_murmur3_init(m_state.get()); }

Digest& Digest::Add(std::string_view piece) {
  const uint32_t size = piece.size();
  // The length goes in first: "ab" and "c" are hashed as 2, ab, 1, c.
  av_murmur3_update(m_state.get(), reinterpret_cast<const uint8_t*>(&size), sizeof size);
  av_murmur3_update(m_state.get(), reinterpret_cast<const uint8_t*>(piece.data()), size);
  return *this;
}

std::string Digest::Finish() {
  uint8_t bytes[kDigestSize];
  av_murmur3_final(m_state.get(), bytes);
  std::string hex;
  for (const uint8_t byte : bytes) {
    // The high half comes first: 0xa5 becomes "a5".
    for (const int digit : {byte >> 4, byte & 15}) hex += "0123456789abcdef"[digit];
  }
  return hex;
}

}  // namespace disc
