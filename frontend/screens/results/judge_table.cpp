/*
 * Draws a box with four columns, one for each judge and one for the total, with the headings above
 * the marks.
 */
#include "frontend/screens/results/judge_table.h"

#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/texture_set.h"

namespace Frontend {
namespace {

constexpr int kHeadings[] = {Strings::kJudgeColumn0, Strings::kJudgeColumn1, Strings::kJudgeColumn2,
                             Strings::kTotal};
// The total follows the last judge, so kHeadings needs one entry more than there are judges.
constexpr int kTotalColumn = ScoreData::kNumJudges;

constexpr float kLeft = 0.1f;
constexpr float kTop = 0.7053572f;
constexpr float kWidth = 0.8f;
constexpr float kHeight = 0.14286f;
// Four cells of 0.2 fill the width of 0.8; column 2, for example, starts at 0.1 + 2 * 0.2 = 0.5.
constexpr float kCellSize = 0.2f;
constexpr float kHeadingsY = 0.7253572f;
constexpr float kMarksY = 0.7753572f;

void PrintCell(int column, float y, const char* text, const QorFont::Font& font) {
  QorFont::PrintText(kLeft + kCellSize * static_cast<float>(column), y, 0.0f, kCellSize, kCellSize,
                     text, font, QorFont::kCentreX);
}

}  // namespace

void RenderJudgeScoreTable(const ScoreData& record, int marksShown, const QorFont::Font& font) {
  RenderBox(kLeft, kTop, kWidth, kHeight, false);
  for (int column = 0; column <= kTotalColumn; ++column) {
    PrintCell(column, kHeadingsY, Language::GetString(kHeadings[column]), font);
  }

  // Room for four characters and the terminator.
  char text[5];
  // marksShown is the bound for reading m_marks, so callers must keep it at or below kNumJudges.
  for (int judge = 0; judge < marksShown; ++judge) {
    FormatText(text, "%d", record.m_marks[judge]);
    PrintCell(judge, kMarksY, text, font);
  }
  if (marksShown == ScoreData::kNumJudges) {
    // The width of two pads a single digit, so a total of 9 is printed with a space before it.
    FormatText(text, "%2d", record.TotalMarks());
    PrintCell(kTotalColumn, kMarksY, text, font);
  }
}

}  // namespace Frontend
