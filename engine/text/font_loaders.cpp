/*
 * Parses a font descriptor from front to back, with every loader moving the caller's view past
 * what it used, so the calls must follow the order of the text. TypefaceLoader takes the header,
 * and PageLoader pairs a texture with the glyph table that GlyphSetLoader reads line by line. A
 * page can also be read without the header step, since GlyphSetLoader skips ahead to its count.
 */
#include "engine/text/font_loaders.h"

#include <algorithm>
#include <charconv>

namespace QorFont {
namespace {

// Reads the number behind the first occurrence of `key`.
template <typename Number>
bool ReadValue(std::string_view text, std::string_view key, Number& value) {
  const size_t at = text.find(key);
  if (at == std::string_view::npos) return false;
  text.remove_prefix(at + key.size());
  // No blank is skipped, so the number must directly follow the key, and a minus sign is accepted
  // only for a signed or floating-point value.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack a line break; the limit then stops the extra 1 from reaching past the
  // end.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

Typeface* TypefaceLoader(std::string_view& text) {
  float size = 0.0f;
  float lineHeight = 0.0f;
  // Scaling divides by this size, so zero is refused.
  if (!ReadValue(text, "size=", size) || size <= 0.0f) return nullptr;
  TakeLine(text);
  if (!ReadValue(text, "lineHeight=", lineHeight)) return nullptr;
  TakeLine(text);
  return new Typeface(size, lineHeight);
}

Page* PageLoader(std::string_view& text, const void* tpl, size_t tplSize) {
  const TextureHandle texture = qorGlLoadTexture(tpl, tplSize);
  const GlyphSet* glyphs = GlyphSetLoader(text);
  return texture && glyphs ? new Page{glyphs, texture} : nullptr;
}

GlyphSet* GlyphSetLoader(std::string_view& text) {
  constexpr std::string_view kCountKey = "chars count=";
  // A missing key empties the view, and the read below then fails.
  text.remove_prefix(std::min(text.find(kCountKey), text.size()));
  size_t count = 0;
  // Each glyph needs at least one byte of text, so a larger count is refused before anything is
  // allocated for it.
  if (!ReadValue(TakeLine(text), kCountKey, count) || count > text.size()) return nullptr;

  auto* glyphs = new GlyphInfo[count];
  if (!glyphs) return nullptr;
  for (GlyphInfo& glyph : std::span(glyphs, count)) {
    const std::optional<GlyphInfo> read = GlyphInfoLoader(text);
    if (!read) return nullptr;
    glyph = *read;
  }
  return new GlyphSet({glyphs, count});
}

std::optional<GlyphInfo> GlyphInfoLoader(std::string_view& text) {
  const std::string_view line = TakeLine(text);
  GlyphInfo glyph;
  const bool whole =
      ReadValue(line, "char id=", glyph.id) && ReadValue(line, " x=", glyph.x) &&
      ReadValue(line, " y=", glyph.y) && ReadValue(line, " width=", glyph.width) &&
      ReadValue(line, " height=", glyph.height) && ReadValue(line, " xoffset=", glyph.xoffset) &&
      ReadValue(line, " yoffset=", glyph.yoffset) && ReadValue(line, " xadvance=", glyph.xadvance);
  return whole ? std::optional(glyph) : std::nullopt;
}

}  // namespace QorFont
