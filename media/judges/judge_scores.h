// The reveal of the marks.
#pragma once

namespace Frontend {
struct GameData;
}

class JudgeScores {
 public:
  static void Initialise(const Frontend::GameData& game);
  static void Update();
  static int GetState();
  static float GetStateTime();
};
