/*
 * Looks up and draws the details of one song. SetSong fetches the couple and the style when the
 * song changes, Update reads the couple's lock again from the profile, and Render lays out the
 * parts its flags ask for. The card hangs from the top of the box, and the scores and the icon are
 * placed from the card. Scores are fetched anew at each drawing.
 */
#include "frontend/screens/selection/song_info_bar.h"

#include "engine/gfx/drawing.h"
#include "engine/text/font.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

// The couple's card, from the top of the bar.
constexpr float DOWN_FROM_TOP = 0.16f;
// The style's icon, from the card's top-left corner: right across the wheel, at its hub's height.
constexpr float STYLE_RIGHT = -0.47f;
constexpr float STYLE_DOWN = 0.145f;
// The heading of the scores, from the card.
constexpr float SPACE = 0.0f;
// The list of scores, from its heading.
constexpr float Y_GAP = -0.03f;
constexpr float X_OVER = 0.03f;
// Between a score and its initials.
constexpr float GAP = 0.05f;

}  // namespace

SongSelInfoBar::SongSelInfoBar(Frontend& fe)
    : m_couple(fe), m_fe(fe), m_style(nullptr, fe.m_textures) {}

void SongSelInfoBar::SetSong(const SongData* song) {
  // Repeating the current song skips both lookups, so a caller may pass it on every update.
  if (!song || song == m_song) return;
  m_song = song;
  m_couple.SetPair(m_fe.m_data.m_pairSongs.PairFor(*song));
  m_style.SetStyle(m_fe.m_data.m_styleSongs.StyleOf(*song));
}

void SongSelInfoBar::Update() {
  m_couple.Update();
  m_style.Update();
  if (const PairData* pair = m_couple.GetPair()) {
    m_couple.SetLock(!m_fe.m_profile.m_amateur.PairUnlocked(*pair));
    m_couple.SetFocus(true);
  }
}

void SongSelInfoBar::Render(const qorMath::AABBox& box, bool showPair, bool showHighScores,
                            bool showStyle) const {
  // RenderHighScoreList dereferences the pair, so this test must come before it.
  if (!m_couple.GetPair()) return;

  qorMath::AABBox card = box;
  card.min.y += DOWN_FROM_TOP;
  // Measured even when showPair is false, so that the scores and the icon keep their places.
  card.max.y = card.min.y + m_couple.GetHeight();
  if (showPair) m_couple.Render(card);

  if (showHighScores) RenderHighScores({{box.min.x, card.max.y + SPACE}, box.max});

  if (showStyle) {
    // For a box that starts at x = 0.5 this gives 0.5 - 0.47 = 0.03, far to the left of the bar
    // itself.
    const float left = box.min.x + STYLE_RIGHT;
    m_style.Render({{left, card.min.y + STYLE_DOWN},
                    {left + m_style.GetWidth(), card.max.y + m_style.GetHeight()}});
  }
}

// The box is a copy, because the heading and the two offsets move its corner. X_OVER shifts the
// left edge alone, so the list's centre moves by half of it, 0.015.
void SongSelInfoBar::RenderHighScores(qorMath::AABBox box) const {
  RenderHighScoreHeading(box);
  box.min.y += Y_GAP;
  box.min.x += X_OVER;
  RenderHighScoreList(box);
}

void SongSelInfoBar::RenderHighScoreHeading(qorMath::AABBox& box) const {
  const TextureHandle heading = m_fe.m_textures.m_titles.highScore;
  const ScreenSize size = TextureScreenSize(heading);
  DrawTextureTL(heading, (box.min.x + box.max.x - size.w) / 2.0f, box.min.y);
  box.min.y += size.h;
}

void SongSelInfoBar::RenderHighScoreList(const qorMath::AABBox& box) const {
  float x, y, w, h;
  box.XYWH(x, y, w, h);
  const float centre = x + w / 2.0f;
  const QorFont::Font font;

  const HighScores::HSEntry entry =
      m_fe.m_profile.m_highScores.GetTopThree(*m_song, &m_couple.GetPair()->Male());
  // The best is stored last.
  for (int i = HighScores::HSEntry::kNumScores - 1; i >= 0; --i) {
    const HighScores::HSScore& record = entry.m_scores[i];
    char score[16];
    // Pads with zeros to six digits: 1234 becomes "001234 ". Even the longest int fits in the 16
    // characters.
    FormatText(score, "%6.6d ", record.m_data.m_score);
    QorFont::PrintText(0.0f, y, 0.0f, centre - GAP / 2.0f, h, score, font, QorFont::kAlignRight);
    QorFont::PrintText(centre + GAP / 2.0f, y, 0.0f, QorFont::kNoWrap, h, record.m_initials, font,
                       QorFont::kAlignLeft);
    y += font.NewlineHeight();
  }
}

}  // namespace Frontend
