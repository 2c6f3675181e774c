// Files as a plain run of fields: little-endian numbers, and strings and lists behind their length.
#pragma once

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

#include "platform/formats/bytes.h"

namespace formats {

class FieldWriter {
 public:
  void Number(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(value >> shift & 0xFF);
  }
  void Float(float value) { Number(std::bit_cast<uint32_t>(value)); }
  void Block(ByteView bytes) {
    Number(bytes.size());
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  }
  void Text(std::string_view text) {
    Block({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  void List(const auto& items, auto writeItem) {
    Number(items.size());
    for (const auto& item : items) writeItem(item);
  }

  Bytes Take() { return std::move(m_bytes); }

 private:
  Bytes m_bytes;
};

// Past the end every field reads as zero or empty, and Ok() turns false.
class FieldReader {
 public:
  explicit FieldReader(ByteView bytes) : m_rest(bytes) {}

  uint32_t Number() {
    uint32_t value = 0;
    int shift = 0;
    for (const uint32_t byte : Next(sizeof value)) {
      value |= byte << shift;
      shift += 8;
    }
    return value;
  }
  float Float() { return std::bit_cast<float>(Number()); }
  Bytes Block() {
    const ByteView bytes = View();
    return {bytes.begin(), bytes.end()};
  }
  // The next block where it stands, uncopied.
  ByteView View() { return Next(Number()); }
  std::string Text() {
    const Bytes bytes = Block();
    return {bytes.begin(), bytes.end()};
  }
  // Each item takes at least `smallestItem` bytes, so a list that claims more than the bytes left
  // can hold is not given room for them: a whole list has room for its items and no more.
  auto List(size_t smallestItem, auto readItem) {
    std::vector<decltype(readItem())> items;
    const uint32_t claimed = Number();
    items.reserve(std::min<size_t>(claimed, m_rest.size() / smallestItem));
    for (uint32_t count = claimed; count > 0 && m_ok; --count) items.push_back(readItem());
    return items;
  }

  bool Ok() const { return m_ok; }
  // What is left to read, for a caller that reads many fields at once; Skip goes past them.
  ByteView Rest() const { return m_rest; }
  void Skip(size_t size) { Next(size); }

 private:
  ByteView Next(size_t size) {
    if (size > m_rest.size()) m_ok = false;
    if (!m_ok) return {};
    const ByteView field = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return field;
  }

  ByteView m_rest;
  bool m_ok = true;
};

}  // namespace formats
