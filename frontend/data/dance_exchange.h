// The hand-over between the frontend and a dance: the set-up goes in, the results come out.
#pragma once

#include "frontend/data/game_data.h"

class TrainingRoom;
namespace GLMRGame {
class DanceManager;
}
namespace GLMRScoreManager {
class ScoreManager;
}

namespace Frontend {

void CopyGameInput(GLMRGame::DanceManager& dance, const GameInput& in);
void CopyGameStartTime(GLMRGame::DanceManager& dance, const GameInput& in);
void CopyTrainingInput(TrainingRoom& room, const GameInput& in);

void CopyGameOutput(GameOutput& out, GLMRGame::DanceManager& dance);
void CopyScoreData(ScoreData& out, GLMRScoreManager::ScoreManager& scores);

}  // namespace Frontend
