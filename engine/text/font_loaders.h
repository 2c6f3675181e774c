// Reading a font descriptor: plain text with a few header lines, then one line for each glyph.
// Each loader takes what it has read off the front of `text`, and gives null when it is not there.
#pragma once

#include <optional>
#include <string_view>

#include "engine/text/typeface.h"

namespace QorFont {

Typeface* TypefaceLoader(std::string_view& text);
// Copies the texture file.
Page* PageLoader(std::string_view& text, const void* tpl, size_t tplSize);
GlyphSet* GlyphSetLoader(std::string_view& text);
std::optional<GlyphInfo> GlyphInfoLoader(std::string_view& text);

}  // namespace QorFont
