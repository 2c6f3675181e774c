// The reveal of the marks.
#pragma once

namespace Frontend {
class Frontend;
}

class JudgeScores {
 public:
  static void Initialise(Frontend::Frontend* fe);
  static void Update();
  static int GetState();
  static float GetStateTime();
};
