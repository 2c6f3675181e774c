/*
 * Draws a title and, below it, one row per song: its number, then either the style's icon and the
 * name, or a locked label. Positions run through the calls as x and y, with some helpers moving
 * them on by reference. The style items are made once, in the constructor, and shared by all songs
 * of the same style. Locks follow the amateur unlocks, as on the wheel.
 */
#include "frontend/screens/selection/couple_song_list.h"

#include "engine/gfx/drawing.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

// The title is centred between the screen's right edge and a point this far into the list.
constexpr float OFF_X = 0.14f;
constexpr float OFF_Y = 0.0f;
// Added once, between the title and the first row, not between rows.
constexpr float EXTRA_Y_GAP = 0.05f;
// About 0.112 of the screen's height from one row to the next, whatever is drawn in the row.
constexpr float kRowHeight = 50.0f / 448.0f;
constexpr float kNumberBoxHeight = 0.2f;
// Nudges that line the pictures up with the text: the lock label, the icon, the title after it.
constexpr float RIGHT = 0.0f;
constexpr float DOWN = -0.01f;
// Added to the bottom edge of the icon, so raising it moves the icon down.
constexpr float BODGE = 0.024f;
constexpr float GAP = -0.01f;

// The width left for text that starts at x, keeping a right margin as wide as the left one.
float WidthToMargin(float x) { return 1.0f - Screen::LeftMargin() - x; }

}  // namespace

CharacterSelectSongList::CharacterSelectSongList(Frontend& fe)
    : m_data(fe.m_data), m_textures(fe.m_textures), m_unlocks(fe.m_profile.m_amateur) {
  CreateStyleItems();
}

void CharacterSelectSongList::CreateStyleItems() {
  m_styleItems.Reserve(m_data.m_styles.Num());
  for (const StyleData* style : m_data.m_styles) {
    m_styleItems.Append(new StyleMenuItem(style, m_textures));
  }
}

// Null if the song has no style or no item was made for it; RenderIcon then leaves the icon out.
const StyleMenuItem* CharacterSelectSongList::GetStyleItem(const SongData& song) const {
  const StyleData* style = m_data.m_styleSongs.StyleOf(song);
  if (!QOR_ASSERT(style)) return nullptr;
  return m_styleItems.Find([&](const StyleMenuItem& item) { return item.GetStyle() == style; });
}

void CharacterSelectSongList::Render(const PairData& pair, float x, float y) const {
  RenderTitle(x, y);
  y += EXTRA_Y_GAP;

  const PairSongs* songs = m_data.m_pairSongs.SongsFor(pair);
  // A couple without songs still gets the title.
  if (!songs) return;
  for (int i = 0; i < songs->Num(); ++i) {
    RenderSong(i, *(*songs)[i], x, y);
    y += kRowHeight;
  }
}

void CharacterSelectSongList::RenderTitle(float x, float& y) const {
  const TextureHandle title = m_textures.m_titles.dances;
  const ScreenSize size = TextureScreenSize(title);
  // For a list at x = 0.58 the centre is (1 + 0.58 + 0.14) / 2 = 0.86.
  const float centre = (1.0f + x + OFF_X) / 2.0f;
  DrawTextureTL(title, centre - size.w / 2.0f, y + OFF_Y);
  // Moves the caller's y, so the rows start below the title whatever the height of its texture.
  y += size.h;
}

void CharacterSelectSongList::RenderSong(int index, const SongData& song, float x, float y) const {
  const QorFont::Font font;
  char number[16];
  // Rounds are counted from 1 on the screen, so index 0 prints as "1. ".
  FormatText(number, "%d. ", index + 1);
  QorFont::PrintText(x, y, 0.0f, WidthToMargin(x), kNumberBoxHeight, number, font,
                     QorFont::kAlignLeft);
  // The same for every row, so that the titles line up.
  x += QorFont::GetStringWidth(font, "4.");

  // A locked row keeps its number but gives away neither the style nor the name.
  if (m_unlocks.SongUnlocked(m_data.m_pairSongs, song)) {
    RenderUnlockedSong(song, font, x, y);
  } else {
    RenderLockedSong(x, y);
  }
}

void CharacterSelectSongList::RenderLockedSong(float x, float y) const {
  DrawTextureTL(m_textures.m_lockedText, x + RIGHT, y + DOWN);
}

void CharacterSelectSongList::RenderUnlockedSong(const SongData& song, const QorFont::Font& font,
                                                 float x, float y) const {
  // Moves x past the icon, so it has to come before the name is printed.
  RenderIcon(song, font, x, y);
  x += GAP;
  QorFont::PrintText(x, y, 0.0f, WidthToMargin(x), 1.0f, song.m_name, font, QorFont::kAlignLeft);
}

void CharacterSelectSongList::RenderIcon(const SongData& song, const QorFont::Font& font, float& x,
                                         float y) const {
  const StyleMenuItem* item = GetStyleItem(song);
  if (!QOR_ASSERT(item)) return;
  // Icons stand on a common line below the text's top, so a taller one reaches further up instead
  // of pushing into the next row.
  const float bottom = y + font.NewlineHeight() + BODGE;
  item->Render({{x, bottom - item->GetHeight()}, {x + item->GetWidth(), bottom}});
  x += item->GetWidth();
}

}  // namespace Frontend
