// The game's one typeface: the letters that are compiled in, and the page of button glyphs.
#pragma once

#include "engine/text/font.h"

extern QorFont::Typeface* g_typeface;

// Needs no file, so that disc errors can be shown from the very start.
void InitFonts();
void LoadButtonGraphics();
void AddButtonPage(QorFont::Typeface* typeface);

// Makes `font` the large, cream-coloured font of headings.
void HeadingFont(QorFont::Font& font);
