// The table along the bottom of the scoring and result screens: the judges' names over their marks.
#pragma once

#include "engine/text/font.h"
#include "frontend/data/score_data.h"

namespace Frontend {

// Shows the first `marksShown` marks, and their total once all three are out.
void RenderJudgeScoreTable(const ScoreData& record, int marksShown, const QorFont::Font& font = {});

}  // namespace Frontend
