// Makes the built-in typeface from Lato Bold, as a C++ source that holds its descriptor and page.
// Usage: make_typeface OUTPUT.cpp

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/texture_file.h"

namespace {

// Measures are in the descriptor's pixels. The page has more texels than that, so that even
// headings are sharp in a large window.
constexpr int kLineHeight = 32;
constexpr int kPageSide = 256;
constexpr int kTexelsPerPixel = 4;
constexpr double kBaseline = 24;
// The screens are laid out for a narrow face, in which an A advances by 15.
constexpr double kEmWidth = 22.2;
constexpr double kEmHeight = 23.5;
// A dark edge keeps the letters readable over video, and joins them to their drop shadow.
constexpr double kOutline = 0.6;
// Clear room round the ink, and between two glyphs, so that filtering neither clips nor mixes them.
constexpr double kMargin = kOutline + 0.1;
constexpr int kGap = 1;

// Ids 128 to 159 hold the signs of the Western code page; a space marks those that are left out.
constexpr int kFirstSign = 128;
constexpr std::u16string_view kSigns = u"  ‚ƒ„…†‡ˆ‰ ‹Œ    ‘’“”•–—˜™ ›œ   ";
constexpr int kDelete = 127;

struct Glyph {
  int id = 0;
  std::string text;
  double shift = 0;  // From the pen to where the outline's origin is put.
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

std::string Utf8(char16_t c) {
  const auto tail = [c](int shift) { return static_cast<char>(0x80 | (c >> shift & 0x3F)); };
  if (c < 0x80) return {static_cast<char>(c)};
  if (c < 0x800) return {static_cast<char>(0xC0 | c >> 6), tail(0)};
  return {static_cast<char>(0xE0 | c >> 12), tail(6), tail(0)};
}

void SelectFont(cairo_t* cr) {
  cairo_select_font_face(cr, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, kEmWidth, kEmHeight);
  cairo_set_font_matrix(cr, &size);

  const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options.get());
}

Glyph Measure(cairo_t* cr, int id, char16_t character) {
  Glyph glyph = {.id = id, .text = Utf8(character)};
  cairo_text_extents_t ink;
  cairo_text_extents(cr, glyph.text.c_str(), &ink);

  if (ink.width == 0) {
    // Callers measure a blank by its width. A little more than the font's own reads better.
    glyph.width = glyph.xadvance = static_cast<int>(std::lround(ink.x_advance + 1));
    return glyph;
  }
  // Advances are whole pixels; sharing the error between both sides keeps the spacing even.
  glyph.xadvance = static_cast<int>(std::lround(ink.x_advance));
  glyph.shift = (glyph.xadvance - ink.x_advance) / 2;
  const double left = glyph.shift + ink.x_bearing;
  const double top = kBaseline + ink.y_bearing;
  glyph.xoffset = static_cast<int>(std::floor(left - kMargin));
  glyph.yoffset = static_cast<int>(std::floor(top - kMargin));
  glyph.width = static_cast<int>(std::ceil(left + ink.width + kMargin)) - glyph.xoffset;
  glyph.height = static_cast<int>(std::ceil(top + ink.height + kMargin)) - glyph.yoffset;
  return glyph;
}

std::vector<Glyph> MeasureAll(cairo_t* cr) {
  std::vector<Glyph> glyphs;
  for (int id = ' '; id <= 0xFF; ++id) {
    const bool isSign = id >= kFirstSign && id < kFirstSign + std::ssize(kSigns);
    const char16_t character = isSign ? kSigns[id - kFirstSign] : static_cast<char16_t>(id);
    if (id == kDelete || (isSign && character == u' ')) continue;
    glyphs.push_back(Measure(cr, id, character));
  }
  return glyphs;
}

// In rows, tallest first. False when the page is too small.
bool Pack(std::vector<Glyph>& glyphs) {
  std::ranges::stable_sort(glyphs, std::greater(), &Glyph::height);
  int x = kPageSide;
  int y = 0;
  int nextRow = 0;
  for (Glyph& glyph : glyphs) {
    if (x + glyph.width > kPageSide) {
      x = 0;
      y = nextRow;
      nextRow += glyph.height + kGap;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.width + kGap;
  }
  return nextRow - kGap <= kPageSide;
}

formats::Image DrawPage(cairo_t* cr, const std::vector<Glyph>& glyphs) {
  cairo_set_line_width(cr, 2 * kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Glyph& glyph : glyphs) {
    cairo_move_to(cr, glyph.x - glyph.xoffset + glyph.shift, glyph.y - glyph.yoffset + kBaseline);
    cairo_text_path(cr, glyph.text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  }
  cairo_surface_t* page = cairo_get_target(cr);
  cairo_surface_flush(page);
  return formats::FromPremultipliedArgb(
      cairo_image_surface_get_data(page), cairo_image_surface_get_width(page),
      cairo_image_surface_get_height(page), cairo_image_surface_get_stride(page));
}

void WriteSource(std::ostream& out, const std::vector<Glyph>& glyphs, const formats::Bytes& page) {
  out << "// Generated by tools/typeface.\n"
      << "#include \"engine/text/built_in_typeface.h\"\n\n"
      << "constexpr std::string_view g_FontFnt = R\"(info face=\"Lato\" size=" << kLineHeight
      << "\ncommon lineHeight=" << kLineHeight << " pages=1\nchars count=" << glyphs.size() << '\n';
  for (const Glyph& g : glyphs) {
    out << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width
        << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
        << " xadvance=" << g.xadvance << '\n';
  }
  out << ")\";\n\nconst uint8_t g_FontTpl[] = {";
  for (size_t i = 0; i < page.size(); ++i) out << (i % 32 ? "" : "\n") << int{page[i]} << ',';
  out << "};\nconst size_t g_FontTplSize = sizeof g_FontTpl;\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: make_typeface OUTPUT.cpp\n";
    return 2;
  }
  constexpr int kTexels = kPageSide * kTexelsPerPixel;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTexels, kTexels), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(page.get()),
                                                              cairo_destroy);
  cairo_scale(cr.get(), kTexelsPerPixel, kTexelsPerPixel);
  SelectFont(cr.get());

  std::vector<Glyph> glyphs = MeasureAll(cr.get());
  if (!Pack(glyphs)) {
    std::cerr << "The glyphs do not fit their page. Is the font Lato installed?\n";
    return 1;
  }
  std::ofstream out(argv[1]);
  WriteSource(out, glyphs, formats::WriteTexture(DrawPage(cr.get(), glyphs), kPageSide, kPageSide));
  return out.flush() ? 0 : 1;
}
