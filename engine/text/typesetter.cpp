/*
 * Lays a text out in stages: WordWrapper splits it into lines, Typesetter works out where each one
 * starts in the box, and LinePrinter draws its glyphs along a moving pen. Lines are handed on as
 * character counts, so the text is decoded again at each stage. Wrapping is done when the
 * Typesetter is built, and the text must stay in place until Print is over.
 */
#include "engine/text/typesetter.h"

#include "engine/gfx/drawing.h"
#include "engine/text/typeface.h"

namespace QorFont {
namespace {

constexpr float kShadowsPerLineHeight = 10.0f;

const char* SkipCharacters(const char* text, int count) {
  // At the end of the text the pointer stays put, so too large a count does no harm.
  for (int i = 0; i < count; ++i) GetNextCharacter(&text);
  return text;
}

float Inset(float room, bool centred, bool atFarEdge) {
  // Centring wins when both flags are set, and text larger than its box then sticks out equally on
  // both sides.
  if (centred) return room / 2;
  return atFarEdge ? room : 0.0f;
}

}  // namespace

WordWrapper::WordWrapper(const char* text, float width, const Font& font) {
  while (text && m_iNumLines < kMaxLines) {
    Line& line = m_lines[m_iNumLines];
    const int count = NumCharsInLine(&line.width, text, width, font);
    if (count == 0) break;
    m_lines[++m_iNumLines].start = line.start + count;
    text = SkipCharacters(text, count);
  }
}

// Remembers the latest break and returns to it once the line is full. With characters 1 wide and a
// box of 3.5, "ab cd" is full at "c", so the line is "ab": count 2, width 2. The next one starts
// at the space.
int WordWrapper::NumCharsInLine(float* width, const char* text, float maxWidth, const Font& font) {
  int countAtBreak = 0;
  float widthAtBreak = 0.0f;
  float soFar = 0.0f;
  for (int count = 0;; ++count) {
    const uint32_t c = GetNextCharacter(&text);
    if (c == 0 || CanBreak(c)) {
      countAtBreak = count;
      widthAtBreak = soFar;
    }
    const bool full = soFar + GetCharWidth(c, font) > maxWidth || MustBreak(c);
    // With nowhere to break yet, the line runs on past the box.
    if (c == 0 || (full && countAtBreak != 0)) break;
    soFar += GetCharAdvance(c, font);
  }
  if (width) *width = widthAtBreak;
  return countAtBreak;
}

void LinePrinter::Print(float x, float y, const char* text, int count, const Font& font,
                        int flags) {
  if (!(flags & kNoShadow)) {
    const ScopedColor shadow(WithAlphaByte(kOpaqueBlack, font.GetColor()));
    const float drop = font.NewlineHeight() / kShadowsPerLineHeight;
    // The shadow goes first so that the letters cover it, and kNoShadow ends the recursion after
    // one level. This call moves the pen, so the pen is set only afterwards.
    Print(x, y + drop, text, count, font, flags | kNoShadow | kShadowPass);
  }

  m_fPenX = x;
  m_fPenY = y;
  bool started = false;
  for (int i = 0; i < count; ++i) {
    const uint32_t c = GetNextCharacter(&text);
    // Drops the space a wrapped line was broken at, which would otherwise indent it.
    if (c == ' ' && !started) continue;
    started = true;
    PrintChar(c, font);
    Advance(c, font);
  }
}

void LinePrinter::PrintChar(uint32_t c, const Font& font) const {
  float uv[4];
  GetCharUV(uv, c, font);
  SetTextureFor(c, font);
  qorGlDrawSpriteTLUV(m_fPenX + GetCharBearingX(c, font), m_fPenY + GetCharBearingY(c, font), 0.0f,
                      GetCharWidth(c, font), GetCharHeight(c, font), uv[0], uv[1], uv[2], uv[3]);
}

void LinePrinter::SetTextureFor(uint32_t c, const Font& font) {
  const Page* page = font.GetTypeface() ? font.GetTypeface()->GetPageForChar(c) : nullptr;
  // Without a glyph the old texture stays set, but the sprite measures 0 by 0.
  if (page) qorGlSetTexture(page->m_texture);
}

void Typesetter::Print(float x, float y, int flags) {
  y += GetYInset(flags);
  const char* text = m_pText;
  for (int line = 0; line < m_wrapper.NumLines(); ++line) {
    const int count = m_wrapper.LineLength(line);
    m_printer.Print(x + GetXInset(line, flags), y, text, count, m_font, flags);
    // The printer stepped through its own copy of the pointer, so the line is skipped here as
    // well.
    text = SkipCharacters(text, count);
    y += m_font.NewlineHeight();
  }
}

float Typesetter::GetXInset(int line, int flags) const {
  return Inset(m_fWidth - m_wrapper.LineWidth(line), flags & kCentreX, flags & kAlignRight);
}

float Typesetter::GetYInset(int flags) const {
  const float textHeight = m_font.NewlineHeight() * static_cast<float>(m_wrapper.NumLines());
  return Inset(m_fHeight - textHeight, flags & kCentreY, flags & kAlignBottom);
}

}  // namespace QorFont
