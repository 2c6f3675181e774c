/*
 * Checks how text is measured, broken into lines, placed and drawn, and how the game's strings are
 * looked up and filled in. Lengths are fractions of a screen of 640 by 448 pixels, so the same
 * number means fewer pixels down than across. Tests that need a font page or a string file insert
 * a disc first, because LoadButtonGraphics and Language::Init read it when they are called.
 */
#include "engine/gfx/drawing.h"
#include "engine/memory/heaps.h"
#include "engine/text/game_fonts.h"
#include "engine/text/language.h"
#include "engine/text/typeface.h"
#include "engine/text/typesetter.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using namespace QorFont;

constexpr float kPixel = 1.0f / 640;

class Text : public GraphicsTest {
 protected:
  static std::vector<int> LineLengths(const std::string& text, float width) {
    const WordWrapper wrapper(text.c_str(), width, Font());
    std::vector<int> lengths;
    for (int i = 0; i < wrapper.NumLines(); ++i) lengths.push_back(wrapper.LineLength(i));
    return lengths;
  }

  static Area InkOf(const char* text, float width, int flags) {
    return Draw([&] { PrintText(0.2f, 0.2f, 0, width, 0.6f, text, Font(), flags); }).LitBounds();
  }

  // The strings come first; empty ones fill the file up to `count`.
  void LoadStrings(const std::vector<std::string>& strings,
                   size_t count = Language::kNumberOfEntries) {
    std::string file;
    for (const std::string& text : strings) file += text + '\0';
    // A zero byte ends each string, so every extra zero is one more empty string. The count must
    // not be below the number of strings, or the unsigned difference would wrap.
    file.append(count - strings.size(), '\0');
    InsertDisc({{"strings/LangFiles/English_Strings.bin", file}});
    Language::Init();
  }
};

TEST_F(Text, IsMeasuredInScreenUnits) {
  const Font font;
  // The letter advances 15 units at a size of 32 and the default size is 22, which makes 15 * 22 /
  // 32 = 10.3 pixels.
  EXPECT_FLOAT_EQ(GetCharAdvance('A', font), 15 * 22.0f / 32 / 640);
  EXPECT_FLOAT_EQ(font.NewlineHeight(), 22.0f / 448);
  // The snowman has no glyph and adds nothing. The last character counts with its width, not its
  // advance.
  EXPECT_FLOAT_EQ(GetStringWidth(font, "A☃é"),
                  GetCharAdvance('A', font) + GetCharWidth(0xE9, font));
  EXPECT_GT(GetStringWidth(font, " "), 0.0f);
  EXPECT_EQ(GetStringWidth(font, ""), -1.0f);

  int glyphs = 0;
  for (uint32_t c = 1; c < 0x200; ++c) glyphs += GetInfo(c, font) != nullptr;
  EXPECT_EQ(glyphs, 212);
}

TEST_F(Text, WrapsAtSpacesAndLineBreaks) {
  // Room for a blank and one word. A line is broken before the blank, which then counts as the
  // first character of the next line, so three words give 3, 4, 4; a line break counts the same
  // way. Lengths are in characters, not bytes. A word that is too long stays whole, and the text
  // ends at a malformed sequence.
  const float oneWord = GetStringWidth(Font(), " AAA") + kPixel;
  const struct {
    std::string text;
    float width;
    std::vector<int> lengths;
  } kCases[] = {
      {"AAA AAA", 1, {7}},
      {"AAA AAA AAA", oneWord, {3, 4, 4}},
      {"AAAAAAAAA A", oneWord, {9, 2}},
      {"one\ntwo", 1, {3, 4}},
      {"one\n\ntwo", 1, {3, 1, 4}},
      {"é€😀\nx", 1, {3, 2}},
      {"cut\xE2\x82", 1, {3}},
      {"bad\x80rest", 1, {3}},
      {"", 1, {}},
      {std::string(30, '\n'), 1, std::vector(WordWrapper::kMaxLines, 1)},
  };
  for (const auto& [text, width, lengths] : kCases)
    EXPECT_EQ(LineLengths(text, width), lengths) << text;
}

TEST_F(Text, IsAlignedInItsBox) {
  const Area topLeft = InkOf("HH", 0.6f, 0);
  EXPECT_NEAR(topLeft.left, 0.2f, 2 * kPixel);
  // The space left over in the box. The x and y of a case are the shares of it by which the text
  // moves; centring wins over the right and bottom edges.
  const float roomX = 0.6f - 2 * GetCharAdvance('H', Font());
  const float roomY = 0.6f - Font().NewlineHeight();
  const struct {
    int flags;
    float x, y;
  } kCases[] = {
      {kCentreX, 0.5f, 0},
      {kAlignRight | kAlignBottom, 1, 1},
      {kCentred | kAlignRight | kAlignBottom, 0.5f, 0.5f},
  };
  for (const auto& [flags, x, y] : kCases) {
    const Area ink = InkOf("HH", 0.6f, flags);
    EXPECT_NEAR(ink.left - topLeft.left, roomX * x, 2 * kPixel) << flags;
    EXPECT_NEAR(ink.top - topLeft.top, roomY * y, 2 * kPixel) << flags;
  }

  // The second line does not start with the blank that it was broken at.
  const Area wrapped = InkOf("HH HH", 0.01f, 0);
  EXPECT_EQ(wrapped.right, topLeft.right);
  EXPECT_NEAR(wrapped.bottom - topLeft.bottom, Font().NewlineHeight(), 2 * kPixel);
}

TEST_F(Text, HasAShadowBelowItUnlessAskedNotTo) {
  const Font font(200, 0xFF0000FF);
  // The samples lie on the middle line of the letter, 0.05 above its foot and 0.01 below it, where
  // the shadow hides the blue background.
  const float x = GetCharAdvance('I', font) / 2;
  const float foot = GetCharBearingY('I', font) + GetCharHeight('I', font);
  for (const auto& [flags, below] : {std::pair(0, kBlack), std::pair(kNoShadow, kBlue)}) {
    const Screenshot shot = Draw([&, flags = flags] {
      FillScreen(0x0000FFFF);
      PrintText(0, 0, 0, 1, 1, "I", font, flags);
    });
    EXPECT_EQ(shot.At(x, foot - 0.05f), kRed);
    EXPECT_EQ(shot.At(x, foot + 0.01f), below);
    EXPECT_EQ(qorGlGetColor(), kOpaqueWhite);
  }
}

TEST_F(Text, TheButtonPageAddsOnlyWhatTheLettersLack) {
  InsertDisc({{"fonts/fontWII.fnt",
               "info size=8\r\ncommon lineHeight=8\r\nchars count=2\r\n"
               "char id=57344   x=0 y=0 width=32 height=32 xoffset=0 yoffset=-1 xadvance=32\r\n"
               "char id=65 x=0 y=0 width=32 height=32 xoffset=0 yoffset=0 xadvance=99"},
              {"fonts/fontWII.tpl", SolidTextureFile(32, 32, 0x00FF00FF)}});
  const int heaps = qorMem::g_nHeaps;
  LoadButtonGraphics();
  EXPECT_EQ(qorMem::g_nHeaps, heaps);
  EXPECT_TRUE(qorMem::IsActiveHeap("main"));

  EXPECT_EQ(GetInfo('A', Font())->xadvance, 15u);
  // The escape takes exactly four digits, so this is U+E000, which the font file calls 57344,
  // followed by an A.
  const Screenshot shot = Draw([] { PrintText(0, 0, 0, 1, 1, "\uE000A", Font(64), 0); });
  EXPECT_EQ(shot.At(0.05f, 0.05f), kGreen);
}

TEST_F(Text, ADamagedButtonPageIsReportedAndLeftOut) {
  InsertDisc({{"fonts/fontWII.fnt", "chars count=2\nchar id=57344 x=0 y="},
              {"fonts/fontWII.tpl", SolidTextureFile(32, 32, kOpaqueWhite)}});
  LoadButtonGraphics();
  EXPECT_EQ(TakeReports("fonts/fontWII.fnt"), 1);
  EXPECT_EQ(GetInfo(0xE000, Font()), nullptr);
}

TEST_F(Text, StringsAreFoundByNumberWithTheirLineBreaks) {
  // The file holds a backslash and an n, which become a blank and a line break, so the length
  // stays the same. Other backslashes are kept, even at the very end.
  LoadStrings({"first", "two\\nlines \\ here\\"});
  EXPECT_STREQ(Language::GetString(0), "first");
  EXPECT_STREQ(Language::GetString(1), "two \nlines \\ here\\");
  EXPECT_STREQ(Language::GetString(Language::kNumberOfEntries), "");
  EXPECT_EQ(TakeReports("id < kNumberOfEntries"), 1);
}

TEST_F(Text, EveryCharacterOfTheGamesStringsHasAGlyph) {
  InsertBuiltDisc();
  LoadButtonGraphics();
  Language::Init();
  for (int id = 0; id < Language::kNumberOfEntries; ++id) {
    const char* text = Language::GetString(id);
    while (const uint32_t c = GetNextCharacter(&text)) {
      EXPECT_TRUE(c == '\n' || GetInfo(c, Font())) << "character " << c << " of string " << id;
    }
    // The loop also ends at a malformed sequence, so the text must be at its terminator to count
    // as read to the end.
    EXPECT_STREQ(text, "") << "string " << id << " is not UTF-8";
  }
}

class WrongStringCount : public Text, public ::testing::WithParamInterface<size_t> {};

TEST_P(WrongStringCount, IsReportedAndLeavesEveryStringReadable) {
  LoadStrings({}, GetParam());
  EXPECT_EQ(TakeReports("binfileCount == stringCount"), 1);
  EXPECT_STREQ(Language::GetString(Language::kNumberOfEntries - 1), "");
}
INSTANTIATE_TEST_SUITE_P(Text, WrongStringCount, ::testing::Values(0, 815, 900));

TEST_F(Text, FormattingPutsInOnlyTheArgumentThatWasGiven) {
  LoadStrings({"%s %d%% %n %i %", "Player %i"});
  char out[32];
  // Only the first integer placeholder is filled, so %d becomes -7 and %i stays. Text that was put
  // in is not searched again: the %d that replaces %s is left alone.
  EXPECT_STREQ(Language::Format(out, 0, -7), "%s -7% %n %i %");
  EXPECT_STREQ(Language::Format(out, 0, "%d"), "%d %d% %n %i %");
  char tiny[10];
  // Nine characters and the terminator fill the array, so 12345 is cut to 12.
  EXPECT_STREQ(Language::Format(tiny, 1, 12345), "Player 12");
}

}  // namespace
}  // namespace test
