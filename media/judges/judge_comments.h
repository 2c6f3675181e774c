// The judges' comments after a dance: two clips from each judge, each followed by the couple's
// reaction. The draw favours comments that have not been heard lately.
#pragma once

namespace Frontend {
struct GameData;
}

class JudgeComments {
 public:
  static void Initialise(const Frontend::GameData& game);
};
