/*
 * Turns a character and a Font into screen measures and texture coordinates, and decodes the UTF-8
 * that the text code walks through. A measure is read from the glyph in typeface pixels, then
 * scaled by the font's size over the typeface's size and converted to screen units. The default
 * typeface and colour are shared state which a Font takes over when it is built, so they must be
 * set first; a later change leaves existing fonts as they were. PrintText sets the drawing colour
 * and leaves wrapping and drawing to a Typesetter.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/gfx/drawing.h"
#include "engine/text/typeface.h"
#include "engine/text/typesetter.h"

namespace QorFont {
namespace {

const Typeface* g_typeface = nullptr;
uint32_t g_colorDefualt = 0;

float PixelsPerTexel(const Font& font) {
  // A font of size 22 on a typeface of size 44 gives 0.5, so each texel covers half a display
  // pixel.
  return font.GetTypeface() ? font.GetSize() / font.GetTypeface()->GetSize() : 0.0f;
}

// The member pointer lets one function read both the unsigned sizes and the signed offsets.
template <typename Number>
float Measure(uint32_t c, const Font& font, Number GlyphInfo::*measure) {
  const GlyphInfo* glyph = GetInfo(c, font);
  return glyph ? static_cast<float>(glyph->*measure) : 0.0f;
}

// How many bytes follow this one in its character; negative when none can start with it.
int ContinuationBytes(uint8_t lead) {
  if (lead < 0x80) return 0;
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  // Bytes 0x80 to 0xBF, which can only continue a character, and those from 0xF8 up end here.
  return -1;
}

}  // namespace

void Init(const Typeface& typeface) { SetDefaultTypeface(typeface); }
// Only the address is kept, so the typeface must outlive the fonts that use it.
void SetDefaultTypeface(const Typeface& typeface) { g_typeface = &typeface; }
const Typeface* DefaultTypeface() { return g_typeface; }
void SetDefaultFontColor(uint32_t color) { g_colorDefualt = color; }
uint32_t DefaultFontColor() { return g_colorDefualt; }

Font::Font() : m_pTypeface(DefaultTypeface()) { Init(); }
Font::Font(float size) : Font() { m_fSize = size; }
Font::Font(float size, uint32_t color) : Font(size) { m_color = color; }

void Font::Init() {
  // Without a typeface the size stays 0.
  if (m_pTypeface) m_fSize = m_pTypeface->GetDefaultFontSize();
  m_color = DefaultFontColor();
}

void Font::SetColor(float r, float g, float b, float a) { m_color = PackColor(r, g, b, a); }
void Font::SetAlpha(float alpha) { m_color = WithAlpha(m_color, alpha); }
float Font::NewlineHeight() const { return GetNewlineHeight(*this); }

float GetFontMultiplierX(const Font& font) { return PixelsToScreenX(PixelsPerTexel(font)); }
float GetFontMultiplierY(const Font& font) { return PixelsToScreenY(PixelsPerTexel(font)); }

const GlyphInfo* GetInfo(uint32_t c, const Font& font) {
  return font.GetTypeface() ? font.GetTypeface()->GetGlyphInfo(c) : nullptr;
}

float GetCharWidth(uint32_t c, const Font& font) {
  return Measure(c, font, &GlyphInfo::width) * GetFontMultiplierX(font);
}

float GetCharHeight(uint32_t c, const Font& font) {
  return Measure(c, font, &GlyphInfo::height) * GetFontMultiplierY(font);
}

float GetCharAdvance(uint32_t c, const Font& font) {
  return Measure(c, font, &GlyphInfo::xadvance) * GetFontMultiplierX(font);
}

float GetCharBearingX(uint32_t c, const Font& font) {
  return Measure(c, font, &GlyphInfo::xoffset) * GetFontMultiplierX(font);
}

float GetCharBearingY(uint32_t c, const Font& font) {
  return Measure(c, font, &GlyphInfo::yoffset) * GetFontMultiplierY(font);
}

void GetCharUV(float uv[4], uint32_t c, const Font& font) {
  std::fill_n(uv, 4, 0.0f);
  const GlyphInfo* glyph = GetInfo(c, font);
  if (!glyph) return;
  // The page cannot be null here, because GetInfo found the glyph through the same search.
  const TextureHandle texture = font.GetTypeface()->GetPageForChar(c)->m_texture;
  const auto pageWidth = static_cast<float>(qorGlGetTextureWidth(texture));
  const auto pageHeight = static_cast<float>(qorGlGetTextureHeight(texture));
  uv[0] = static_cast<float>(glyph->x) / pageWidth;
  uv[1] = static_cast<float>(glyph->y) / pageHeight;
  // A glyph at x 64 and 32 wide, on a page of 256, spans 0.25 to 0.375.
  uv[2] = uv[0] + static_cast<float>(glyph->width) / pageWidth;
  uv[3] = uv[1] + static_cast<float>(glyph->height) / pageHeight;
}

float GetNewlineHeight(const Font& font) {
  return font.GetTypeface() ? font.GetTypeface()->GetLineHeight() * GetFontMultiplierY(font) : 0.0f;
}

float GetStringWidth(const Font& font, const char* text) {
  uint32_t last = text ? GetNextCharacter(&text) : 0;
  if (last == 0) return -1.0f;
  float width = 0.0f;
  while (const uint32_t next = GetNextCharacter(&text)) {
    // Every character but the last counts with its advance, the last with its bare width. If A
    // advances by 10 and B is 8 wide, "AB" measures 18 before scaling.
    width += GetCharAdvance(last, font);
    last = next;
  }
  return width + GetCharWidth(last, font);
}

void PrintText(float x, float y, float /*z*/, float w, float h, const char* text, const Font& font,
               int flags) {
  const ScopedColor color(font.GetColor());
  Typesetter(w, h, text, font).Print(x, y, flags);
}

uint32_t GetNextCharacter(const char** text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(*text);
  const int more = ContinuationBytes(bytes[0]);
  if (bytes[0] == 0 || more < 0) return 0;

  // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
  uint32_t c = more == 0 ? bytes[0] : bytes[0] & (0x3F >> more);
  for (int i = 1; i <= more; ++i) {
    // The closing zero fails this test too, so a character cut short by the end of the text is
    // never read past it.
    if ((bytes[i] & 0xC0) != 0x80) return 0;
    c = c << 6 | (bytes[i] & 0x3F);
  }
  *text += 1 + more;
  return c;
}

}  // namespace QorFont
