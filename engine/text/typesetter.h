// Laying a text out in a box: breaking it into lines, aligning them and printing their glyphs.
// These objects live on the stack for the length of one print.
#pragma once

#include <array>

#include "engine/text/font.h"

namespace QorFont {

class WordWrapper {
 public:
  // Whatever would come after this many lines is left out.
  static constexpr int kMaxLines = 20;

  WordWrapper(const char* text, float width, const Font& font);

  int NumLines() const { return m_iNumLines; }
  // In characters, not bytes. A line starts with the space or line break that it was broken at.
  int LineLength(int line) const { return m_lines[line + 1].start - m_lines[line].start; }
  float LineWidth(int line) const { return m_lines[line].width; }

  // `width` may be null.
  static int NumCharsInLine(float* width, const char* text, float maxWidth, const Font& font);
  static bool CanBreak(uint32_t c) { return c == ' ' || c == '\n'; }
  static bool MustBreak(uint32_t c) { return c == '\n'; }

 private:
  struct Line {
    int start = 0;
    float width = 0.0f;
  };

  std::array<Line, kMaxLines + 1> m_lines;  // The one after the last marks the end.
  int m_iNumLines = 0;
};

class LinePrinter {
 public:
  void Print(float x, float y, const char* text, int count, const Font& font, int flags);

 private:
  void PrintChar(uint32_t c, const Font& font) const;
  void Advance(uint32_t c, const Font& font) { m_fPenX += GetCharAdvance(c, font); }
  static void SetTextureFor(uint32_t c, const Font& font);

  float m_fPenX = 0.0f;
  float m_fPenY = 0.0f;
};

class Typesetter {
 public:
  Typesetter(float w, float h, const char* text, const Font& font)
      : m_fWidth(w), m_fHeight(h), m_pText(text), m_font(font), m_wrapper(text, w, font) {}

  // In the current drawing colour.
  void Print(float x, float y, int flags);
  float GetXInset(int line, int flags) const;
  float GetYInset(int flags) const;

 private:
  float m_fWidth;
  float m_fHeight;
  const char* m_pText;
  Font m_font;
  LinePrinter m_printer;
  WordWrapper m_wrapper;
};

}  // namespace QorFont
