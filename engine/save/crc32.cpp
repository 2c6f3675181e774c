#include <array>

#include "engine/save/save_service.h"

namespace qorMC {
namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7;
constexpr uint32_t kTopBit = 0x80000000;

constexpr auto g_CRCTable = [] {
  std::array<uint32_t, 256> table = {};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t crc = byte << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc & kTopBit ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

}  // namespace

// Not the CRC of zlib: the highest bit goes first, from 0, and nothing is inverted.
uint32_t CalcCRC32(const void* data, int length) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint32_t crc = 0;
  for (int i = 0; i < length; ++i) crc = (crc << 8) ^ g_CRCTable[(crc >> 24) ^ bytes[i]];
  return crc;
}

}  // namespace qorMC
