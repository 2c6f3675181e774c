/*
 * Finds a character's glyph by walking the pages in the order they were added and searching the
 * sorted table of each, so the earlier page wins where two have the same character.
 */
#include "engine/text/typeface.h"

#include <algorithm>

namespace QorFont {
namespace {

// The order of a glyph set.
bool cmp(const GlyphInfo& a, const GlyphInfo& b) { return a.id < b.id; }

}  // namespace

const GlyphInfo* GlyphSet::GetGlyphInfo(uint32_t c) const {
  // An unfilled slot keeps id 0, so it can match only character 0, which then measures 0.
  if (c < m_direct.size() && m_direct[c].id == c) return &m_direct[c];
  const auto found = std::ranges::lower_bound(m_glyphs, GlyphInfo{.id = c}, cmp);
  return found != m_glyphs.end() && found->id == c ? &*found : nullptr;
}

void GlyphSet::Sort() {
  // The binary search in GetGlyphInfo relies on this order.
  std::ranges::sort(m_glyphs, cmp);
  for (const GlyphInfo& glyph : m_glyphs) {
    if (glyph.id < m_direct.size()) m_direct[glyph.id] = glyph;
  }
}

void Page::Append(Page* page) {
  Page* last = this;
  while (last->m_pNext) last = last->m_pNext;
  last->m_pNext = page;
}

void Typeface::AddPage(Page* page) {
  if (m_pFirstPage) {
    m_pFirstPage->Append(page);
  } else {
    m_pFirstPage = page;
  }
}

const Page* Typeface::GetPageForChar(uint32_t c) const {
  const Page* page = m_pFirstPage;
  while (page && !page->m_pGlyphSet->GetGlyphInfo(c)) page = page->m_pNext;
  return page;
}

const GlyphInfo* Typeface::GetGlyphInfo(uint32_t c) const {
  const Page* page = GetPageForChar(c);
  return page ? page->m_pGlyphSet->GetGlyphInfo(c) : nullptr;
}

}  // namespace QorFont
