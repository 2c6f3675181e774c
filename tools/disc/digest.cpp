#include "tools/disc/digest.h"

#include <cstdint>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/sha.h>
}

namespace disc {
namespace {

constexpr int kBits = 256;
constexpr int kBytesKept = 16;

}  // namespace

Digest::Digest() : m_sha(av_sha_alloc(), av_free) { av_sha_init(m_sha.get(), kBits); }

Digest& Digest::Add(std::string_view piece) {
  const uint32_t size = piece.size();
  av_sha_update(m_sha.get(), reinterpret_cast<const uint8_t*>(&size), sizeof size);
  av_sha_update(m_sha.get(), reinterpret_cast<const uint8_t*>(piece.data()), size);
  return *this;
}

std::string Digest::Finish() {
  uint8_t bytes[kBits / 8];
  av_sha_final(m_sha.get(), bytes);
  std::string hex;
  for (int i = 0; i < kBytesKept; ++i) {
    for (const int digit : {bytes[i] >> 4, bytes[i] & 15}) hex += "0123456789abcdef"[digit];
  }
  return hex;
}

}  // namespace disc
