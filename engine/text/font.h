// Measuring and printing text. Positions and measures are in screen units; texts are UTF-8.
#pragma once

#include <cstdint>

namespace QorFont {

class Typeface;
struct GlyphInfo;

// Print flags. Without any, the text starts at the top left of its box and has a drop shadow.
inline constexpr int kAlignLeft = 0;
inline constexpr int kCentreX = 0x2;
inline constexpr int kAlignRight = 0x4;
inline constexpr int kCentreY = 0x8;
inline constexpr int kAlignBottom = 0x10;
inline constexpr int kNoShadow = 0x20;
inline constexpr int kShadowPass = 0x40;  // Set by the printer itself.
inline constexpr int kCentred = kCentreX | kCentreY;

void Init(const Typeface& typeface);
void SetDefaultTypeface(const Typeface& typeface);
// Null before Init.
const Typeface* DefaultTypeface();
void SetDefaultFontColor(uint32_t color);
uint32_t DefaultFontColor();

class Font {
 public:
  // The default typeface, at its default size, in the default colour.
  Font();
  explicit Font(float size);
  Font(float size, uint32_t color);

  // The height of a line, in pixels of the display.
  float GetSize() const { return m_fSize; }

  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color; }
  void SetColor(float r, float g, float b, float a);
  void SetAlpha(float alpha);

  const Typeface* GetTypeface() const { return m_pTypeface; }
  float NewlineHeight() const;

 private:
  void Init();

  float m_fSize = 0.0f;
  uint32_t m_color = 0;
  const Typeface* m_pTypeface;
};

// From the typeface's pixels to screen units.
float GetFontMultiplierX(const Font& font);
float GetFontMultiplierY(const Font& font);

// A character that has no glyph gives null, and measures 0.
const GlyphInfo* GetInfo(uint32_t c, const Font& font);
float GetCharWidth(uint32_t c, const Font& font);
float GetCharHeight(uint32_t c, const Font& font);
float GetCharAdvance(uint32_t c, const Font& font);
float GetCharBearingX(uint32_t c, const Font& font);
float GetCharBearingY(uint32_t c, const Font& font);
// Left, top, right, bottom.
void GetCharUV(float uv[4], uint32_t c, const Font& font);
float GetNewlineHeight(const Font& font);

// As one line. An empty text gives -1.
float GetStringWidth(const Font& font, const char* text);

// Wraps the text to the box and prints it in the font's colour. A null text prints nothing.
void PrintText(float x, float y, float z, float w, float h, const char* text, const Font& font,
               int flags);

// As a side of a box: too large to wrap anything.
inline constexpr float kNoWrap = 100.0f;

// Wraps the text to `width`, with each line centred on `centreX`.
inline void PrintCentred(float centreX, float y, float width, const char* text, const Font& font) {
  PrintText(centreX - width / 2, y, 0.0f, width, kNoWrap, text, font, kCentreX);
}

// Decodes one character and steps past it. Gives 0, and stays put, at the end of the text and at
// anything that is not UTF-8.
uint32_t GetNextCharacter(const char** text);

}  // namespace QorFont
