// The sparks that trail behind a flair step until it is hit or missed.
#pragma once

#include <array>

#include "game/chart/chart.h"
#include "game/display/dance_layout.h"
#include "game/display/emitters.h"

namespace GLMRGame {

class FlairEmmiterManager {
 public:
  static constexpr int MaxFlairEmitters = 20;

  explicit FlairEmmiterManager(const PerPlayer<GLMRDance*>& charts) : m_Charts(charts) {}

  // Does nothing when the step has its trail already, or when every trail is taken.
  void AddEmitterToStep(int note, int player, bool hold);
  void Update();
  void KillAllFlairEmitters();

 private:
  static constexpr int kFree = -1;

  struct Trail {
    int note = kFree;
    int player = 0;
    EmitterTrio emitters;
  };

  static void StopEmitter(Trail& trail);

  PerPlayer<GLMRDance*> m_Charts;
  std::array<Trail, MaxFlairEmitters> m_Trails;
};

}  // namespace GLMRGame
