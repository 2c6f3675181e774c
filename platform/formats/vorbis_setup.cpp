#include "platform/formats/vorbis_setup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string_view>

namespace formats {
namespace {

constexpr uint8_t kIdentificationPacketType = 1;
constexpr uint8_t kSetupPacketType = 5;
constexpr std::string_view kCodecName = "vorbis";
constexpr uint32_t kCodebookSync = 0x564342;

// The setup header's fields are packed from the lowest bit of each byte up. Past the end every
// read gives zero and Ok() turns false.
class BitReader {
 public:
  explicit BitReader(ByteView bytes) : m_bytes(bytes) {}

  uint32_t Read(int count) {
    if (!Skip(count)) return 0;
    uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit) {
      const uint64_t at = m_position - count + bit;
      value |= uint32_t{(m_bytes[at / 8] >> (at % 8)) & 1u} << bit;
    }
    return value;
  }
  bool Flag() { return Read(1) != 0; }

  bool Skip(uint64_t count) {
    if (count > BitsLeft()) m_ok = false;
    if (!m_ok) return false;
    m_position += count;
    return true;
  }

  uint64_t BitsLeft() const { return m_bytes.size() * uint64_t{8} - m_position; }
  bool Ok() const { return m_ok; }

 private:
  ByteView m_bytes;
  uint64_t m_position = 0;
  bool m_ok = true;
};

// The identification, comment and setup headers, in that order. Each of the first two is preceded
// by its length, written as a run of bytes that are 255 but for the last; the third takes the rest.
std::optional<std::array<ByteView, 3>> Headers(ByteView setup) {
  constexpr uint8_t kLacedPacketsLessOne = 2;
  if (setup.empty() || setup[0] != kLacedPacketsLessOne) return std::nullopt;
  size_t at = 1;
  uint64_t lengths[2] = {};
  for (uint64_t& length : lengths) {
    uint8_t part = 255;
    while (part == 255) {
      if (at == setup.size()) return std::nullopt;
      part = setup[at++];
      length += part;
    }
  }
  if (lengths[0] > setup.size() - at || lengths[1] > setup.size() - at - lengths[0]) {
    return std::nullopt;
  }
  const ByteView rest = setup.subspan(at);
  return std::array{rest.first(lengths[0]), rest.subspan(lengths[0], lengths[1]),
                    rest.subspan(lengths[0] + lengths[1])};
}

// The packet `header` of `type`, after its type and the codec's name.
std::optional<ByteView> Body(ByteView header, uint8_t type) {
  if (header.size() < 1 + kCodecName.size() || header[0] != type ||
      !std::ranges::equal(header.subspan(1, kCodecName.size()), kCodecName)) {
    return std::nullopt;
  }
  return header.subspan(1 + kCodecName.size());
}

// The largest whole number whose `dimensions`-th power is at most `entries`.
uint64_t LatticeSide(uint32_t entries, uint32_t dimensions) {
  const auto fits = [&](uint64_t side) {
    uint64_t power = 1;
    for (uint32_t i = 0; i < dimensions && power <= entries && side > 1; ++i) power *= side;
    return power <= entries;
  };
  // The root in floating point is close; whole numbers settle the last step.
  auto side = static_cast<uint64_t>(std::pow(double(entries), 1.0 / dimensions));
  while (side > 0 && !fits(side)) --side;
  while (fits(side + 1)) ++side;
  return side;
}

// One codebook, from its sync pattern to the end of its lookup table.
bool WalkCodebook(BitReader& in, CodebookTotals& totals) {
  if (in.Read(24) != kCodebookSync) return false;
  const uint32_t dimensions = in.Read(16);
  const uint32_t entries = in.Read(24);
  totals.entries += entries;
  totals.values += uint64_t{entries} * dimensions;

  constexpr int kLengthBits = 5;
  if (in.Flag()) {
    // Ordered: runs of entries, each run one bit longer than the one before.
    in.Read(kLengthBits);
    for (uint32_t entry = 0; entry < entries && in.Ok();) {
      const uint32_t run = in.Read(std::bit_width(entries - entry));
      if (run > entries - entry) return false;
      entry += run;
    }
  } else if (in.Flag()) {
    // Sparse: a flag for each entry, and a length for those that are used.
    for (uint32_t entry = 0; entry < entries && in.Ok(); ++entry) {
      if (in.Flag()) in.Read(kLengthBits);
    }
  } else {
    in.Skip(uint64_t{entries} * kLengthBits);
  }

  const uint32_t lookup = in.Read(4);
  if (lookup == 0) return in.Ok();
  if (lookup > 2) return false;
  constexpr int kMinimumAndDeltaBits = 64;
  in.Skip(kMinimumAndDeltaBits);
  const uint32_t valueBits = in.Read(4) + 1;
  in.Flag();  // Whether the values accumulate along a vector.
  if (lookup == 1 && dimensions == 0) return false;
  const uint64_t values =
      lookup == 1 ? LatticeSide(entries, dimensions) : uint64_t{entries} * dimensions;
  // Compared first, so that a claim of more bits than there are cannot overflow.
  if (values > in.BitsLeft() / valueBits) return false;
  return in.Skip(values * valueBits);
}

}  // namespace

std::optional<CodebookTotals> WeighCodebooks(ByteView codecSetup) {
  const auto headers = Headers(codecSetup);
  const std::optional<ByteView> setup =
      headers ? Body((*headers)[2], kSetupPacketType) : std::nullopt;
  if (!setup) return std::nullopt;
  BitReader in(*setup);
  const uint32_t codebooks = in.Read(8) + 1;
  CodebookTotals totals;
  for (uint32_t book = 0; book < codebooks; ++book) {
    if (!WalkCodebook(in, totals)) return std::nullopt;
  }
  return totals;
}

std::optional<StreamFormat> ReadStreamFormat(ByteView codecSetup) {
  const auto headers = Headers(codecSetup);
  const std::optional<ByteView> body =
      headers ? Body((*headers)[0], kIdentificationPacketType) : std::nullopt;
  if (!body) return std::nullopt;
  BitReader in(*body);
  const uint32_t version = in.Read(32);
  StreamFormat format;
  format.channels = in.Read(8);
  format.rate = in.Read(32);
  in.Skip(3 * 32);  // The bit rates, which are only hints.
  format.shortBlock = uint32_t{1} << in.Read(4);
  format.longBlock = uint32_t{1} << in.Read(4);
  const bool framed = in.Flag();
  constexpr uint32_t kSmallestBlock = 64;
  constexpr uint32_t kLargestBlock = 8192;
  if (!in.Ok() || version != 0 || !framed || format.shortBlock < kSmallestBlock ||
      format.longBlock > kLargestBlock || format.shortBlock > format.longBlock) {
    return std::nullopt;
  }
  return format;
}

}  // namespace formats
