// The page that follows a section: how each foot did in each direction, and the totals.
#include <cmath>

#include "engine/gfx/drawing.h"
#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/data/songs.h"
#include "game/training/training_room.h"

namespace {

using GLMRScoreManager::kNotCounted;
using GLMRScoreManager::ScoreManager;
using QorFont::Font;
using Text = std::array<char, 128>;

constexpr float kTitleSize = 32.0f;
constexpr float kTitleY = 0.1f;
constexpr float kTextSize = 24.0f;
constexpr uint32_t kValueColor = 0xF4E745FF;
// Large enough for any one line.
constexpr ScreenSize kBox = {1.0f, 0.2f};

// The faint feet behind the columns.
constexpr float kFootScale = 0.35f;
constexpr float kFootAlpha = 0.35f;

constexpr float kTotalsX = 0.5625f;
// Values start at a fixed x, so they line up however long the labels are in the player's language.
constexpr float kTotalsValueX = 0.84375f;
constexpr float kTotalsY = 0.455f;
// Seven lines, the blank one included, run from 0.455 down to 0.455 + 6 * 0.045 = 0.725.
constexpr float kTotalsSpacing = 0.045f;

// The text is returned by value, so each caller holds its own copy. A temporary one lasts until
// the end of the full expression, which is long enough for a print call that is given its data().
template <typename Value>
Text Formatted(const char* format, Value value) {
  Text text;
  FormatText(text, format, value);
  return text;
}

Text NotApplicable() { return Formatted("%s", Language::GetString(Strings::kNotApplicable)); }

// The marker is compared before the share is scaled, so callers must pass it on unchanged.
// Otherwise a share of 0.83 prints as 83, and the format brings its own percent sign.
Text Percentage(const char* format, float share) {
  return share == kNotCounted ? NotApplicable() : Formatted(format, 100.0f * share);
}

// A hit is never more than a tenth of a second out, so the hundredths are what there is to see.
Text Timing(float seconds) {
  // Whatever rounds to nothing is neither early nor late, and takes no sign.
  return Formatted("%.2fs", std::abs(seconds) < 0.005f ? 0.0f : seconds);
}

void Print(float x, float y, const char* text, const Font& font) {
  QorFont::PrintText(x, y, 0.0f, kBox.w, kBox.h, text, font, QorFont::kAlignLeft);
}

// The text's right edge is the fixed point: one that is 0.1 wide and ends at 0.4 starts at 0.3.
// Labels of different widths thus end in line.
void PrintEndingAt(FootHandler::Pos end, const char* text, const Font& font) {
  Print(end.x - QorFont::GetStringWidth(font, text), end.y, text, font);
}

void PrintCentredOn(float x, float y, const Text& text, const Font& font) {
  Print(x - 0.5f * QorFont::GetStringWidth(font, text.data()), y, text.data(), font);
}

void DrawFaintFeet(const TrainingLayout::StatRow& row) {
  const auto picture = [](GLMRGame::Foot foot) {
    return TrainingLayout::m_TrainingFootTex[foot][kNeutralPosition][0];
  };
  // Both feet are drawn at the size of the right one's picture, so the left one's picture should
  // have the same proportions.
  const ScreenSize size = TextureScreenSize(picture(GLMRGame::kRightFoot));
  const auto draw = [&](GLMRGame::Foot foot, FootHandler::Pos at) {
    qorGlSetTexture(picture(foot));
    qorGlDrawSpriteC(at.x, at.y, 0.0f, kFootScale * size.w, kFootScale * size.h);
  };
  // It must be a named local, to keep the colour in force through both draws.
  const ScopedColor faint(WithAlpha(kOpaqueWhite, kFootAlpha));
  draw(GLMRGame::kRightFoot, row[TrainingLayout::kRightFootPoint]);
  draw(GLMRGame::kLeftFoot, row[TrainingLayout::kLeftFootPoint]);
}

}  // namespace

void TrainingRoom::DrawStats() const {
  if (m_pSong) {
    QorFont::PrintCentred(0.5f, kTitleY, kBox.w, Formatted("\"%s\"", m_pSong->m_name).data(),
                          Font(kTitleSize));
  }
  for (int direction = 0; direction < GLMRGame::kNumDirections; ++direction) DrawStatRow(direction);
  DrawTotals();
}

void TrainingRoom::DrawStatRow(int direction) const {
  constexpr const char* kAccuracyLabel = "Accuracy:";
  const StatRow& row = m_TrainingStatsPositions[direction];
  DrawFaintFeet(row);

  Font font(kTextSize, kOpaqueWhite);
  PrintEndingAt(row[kHitPoint], kAccuracyLabel, font);
  PrintEndingAt(row[kAccuracyPoint], "Timing:", font);

  const TextureHandle arrow = m_DirectionArrowTex[direction];
  // The arrow's right edge touches the spot where "Accuracy:" would begin if it ended at the
  // timing label's point. Its centre is half its own width further left: 0.28 for an edge at 0.30
  // and a width of 0.04.
  const float labelsX = row[kAccuracyPoint].x - QorFont::GetStringWidth(font, kAccuracyLabel);
  DrawTextureC(arrow, labelsX - 0.5f * TextureScreenSize(arrow).w, row[kLeftFootPoint].y);

  font.SetColor(kValueColor);
  const ScoreManager& scores = m_ScoreManager[GLMRGame::kPlayerOne];
  // The score manager's sides and the layout's points are separate enumerations, so each side is
  // matched to its column by name and not by number.
  for (const int side : {GLMRScoreManager::kLeftSide, GLMRScoreManager::kRightSide}) {
    const float x = row[side == GLMRScoreManager::kLeftSide ? kLeftFootPoint : kRightFootPoint].x;
    const float hits = scores.GetAveHitForFoot(direction, side);
    const float timing = scores.GetAveAccForFoot(direction, side);
    PrintCentredOn(x, row[kHitPoint].y, Percentage("%.0f%%", hits), font);
    // With no hits there is no timing to average, and a zero would read as perfect timing.
    PrintCentredOn(x, row[kAccuracyPoint].y, hits > 0.0f ? Timing(timing) : NotApplicable(), font);
  }
}

void TrainingRoom::DrawTotals() const {
  using Language::GetString;
  const ScoreManager& scores = m_ScoreManager[GLMRGame::kPlayerOne];
  // A section of nothing but gestures has no steps to have missed.
  const auto ofSteps = [&](float share) { return scores.m_nJudged > 0 ? share : kNotCounted; };
  // All the texts are made before any is drawn. The empty pair is zero-filled, so it prints
  // nothing but still takes up a line, which sets the total score apart. Flair does not go through
  // ofSteps, because a section without steps can still have gestures to count.
  const struct {
    Text label;
    Text value;
  } lines[] = {
      {Formatted("%s: ", GetString(Strings::kStatCompleted)),
       Percentage(" %.0f%%", ofSteps(scores.GetTotalCompletedPer()))},
      {Formatted("%s: ", GetString(Strings::kStatFlair)),
       Percentage("%.0f%%", scores.GetAverageFlairHit())},
      {Formatted("%s: ", GetString(Strings::kStatPerfect)),
       Percentage(" %.0f%%", ofSteps(scores.GetAveragePerfectHit()))},
      {Formatted("%s: ", GetString(Strings::kStatMultiplier)),
       Formatted(" %i", scores.GetHighestComboMultiplier())},
      {Formatted("%s:", GetString(Strings::kStatCombo)),
       Formatted(" %i", scores.GetLongestCombo())},
      {},
      {Formatted("%s:", "Total score"), Formatted(" %i", scores.m_iScore)},
  };

  Font font(kTextSize);
  float y = kTotalsY;
  for (const auto& [label, value] : lines) {
    RenderCentralStringCombo(kTotalsX, y, kTotalsValueX, kBox.w, kBox.h, &font, label.data(),
                             value.data());
    y += kTotalsSpacing;
  }
}

// The font is shared by all the lines and is left in the value's colour, so the label has to set
// white again each time.
void TrainingRoom::RenderCentralStringCombo(float x, float y, float valueX, float w, float h,
                                            Font* font, const char* label, const char* value) {
  font->SetColor(kOpaqueWhite);
  QorFont::PrintText(x, y, 0.0f, w, h, label, *font, QorFont::kAlignLeft);
  font->SetColor(kValueColor);
  QorFont::PrintText(valueX, y, 0.0f, w, h, value, *font, QorFont::kAlignLeft);
}
