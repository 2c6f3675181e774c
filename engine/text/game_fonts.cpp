/*
 * Sets up the shared typeface in two steps: InitFonts parses the descriptor and texture linked
 * into the program, and LoadButtonGraphics appends a page read from files. InitFonts has to come
 * first, since it creates the typeface that the page is added to. The files stay in a temporary
 * heap only until the page has been built.
 */
#include "engine/text/game_fonts.h"

#include "engine/debug/assert.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "engine/text/built_in_typeface.h"
#include "engine/text/font_loaders.h"

QorFont::Typeface* g_typeface = nullptr;

namespace {

constexpr float kDefaultFontSize = 22.0f;
constexpr float kHeadingSize = 50.0f;
constexpr uint32_t NICE_CREME = 0xFFFF77FF;

constexpr const char* kButtonDescriptor = "fonts/fontWII.fnt";
constexpr const char* kButtonTexture = "fonts/fontWII.tpl";
constexpr const char* kTempHeap = "Font temp";
constexpr uint32_t kTempHeapSize = 0xD0000;

QorFont::Typeface* InitTypeface() {
  std::string_view descriptor = g_FontFnt;
  QorFont::Typeface* typeface = QorFont::TypefaceLoader(descriptor);
  // The first loader has moved the view past the header, so this one carries on at the glyph
  // table.
  if (typeface) typeface->AddPage(QorFont::PageLoader(descriptor, g_FontTpl, g_FontTplSize));
  return typeface;
}

std::string_view ReadIntoTempHeap(const char* name) {
  const qorMem::ScopedActiveHeap temp(kTempHeap);
  const std::span<char> bytes = qorIO::Loader(name).ReadAll();
  return {bytes.data(), bytes.size()};
}

}  // namespace

void InitFonts() {
  g_typeface = InitTypeface();
  if (!QOR_ASSERT(g_typeface)) return;
  // Must be set before the first Font is built, as a Font takes its size then.
  g_typeface->SetDefaultFontSize(kDefaultFontSize);
  QorFont::Init(*g_typeface);
  QorFont::SetDefaultFontColor(kOpaqueWhite);
}

void LoadButtonGraphics() { AddButtonPage(g_typeface); }

void AddButtonPage(QorFont::Typeface* typeface) {
  if (!QOR_ASSERT(typeface)) return;
  const qorMem::ScopedActiveHeap restoreHeap;
  {
    // The page itself must outlive the two files.
    const qorMem::ScopedActiveHeap stayOutside;
    if (!qorMem::PushHeap(kTempHeap, kTempHeapSize, qorMem::MEM1)) return;
  }
  // Both views point into the temporary heap and end with it.
  std::string_view descriptor = ReadIntoTempHeap(kButtonDescriptor);
  const std::string_view texture = ReadIntoTempHeap(kButtonTexture);
  if (QorFont::Page* page = QorFont::PageLoader(descriptor, texture.data(), texture.size())) {
    typeface->AddPage(page);
  } else {
    QOR_REPORT("%s or %s is damaged", kButtonDescriptor, kButtonTexture);
  }
  // Reached with or without a page, so a damaged file does not leave the heap behind.
  qorMem::PopNamedHeap(kTempHeap);
}

void HeadingFont(QorFont::Font& font) { font = QorFont::Font(kHeadingSize, NICE_CREME); }
