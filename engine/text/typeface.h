// A bitmap typeface: pages of glyphs, each page a texture with a table that says where on it the
// glyphs are. All measures are pixels of the page.
#pragma once

#include <array>
#include <span>

#include "engine/gfx/qor_gl.h"

namespace QorFont {

struct GlyphInfo {
  uint32_t id = 0;
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t xadvance = 0;
  int32_t xoffset = 0;
  int32_t yoffset = 0;
};

class GlyphSet {
 public:
  // Sorts the glyphs and keeps the array.
  explicit GlyphSet(std::span<GlyphInfo> glyphs) : m_glyphs(glyphs) { Sort(); }

  const GlyphInfo* GetGlyphInfo(uint32_t c) const;

 private:
  void Sort();

  std::array<GlyphInfo, 127> m_direct;  // Spares ASCII the search.
  std::span<GlyphInfo> m_glyphs;
};

struct Page {
  void Append(Page* page);

  const GlyphSet* m_pGlyphSet;
  TextureHandle m_texture;
  Page* m_pNext = nullptr;
};

class Typeface {
 public:
  Typeface(float size, float lineHeight) : m_fSize(size), m_fLineHeight(lineHeight) {}

  float GetSize() const { return m_fSize; }
  float GetLineHeight() const { return m_fLineHeight; }
  // What a new font takes; the typeface's own size unless another has been set.
  float GetDefaultFontSize() const { return m_fDefaultSize > 0.0f ? m_fDefaultSize : m_fSize; }
  void SetDefaultFontSize(float size) { m_fDefaultSize = size; }

  void AddPage(Page* page);
  // The first page that has the character, or null.
  const Page* GetPageForChar(uint32_t c) const;
  const GlyphInfo* GetGlyphInfo(uint32_t c) const;

 private:
  float m_fSize;
  float m_fDefaultSize = -1.0f;
  float m_fLineHeight;
  Page* m_pFirstPage = nullptr;
};

}  // namespace QorFont
