// A player for tests, who reads the chart of whatever dance is running and dances it on a
// controller. It never touches the judging: all it does reaches the game as controller samples.
//
//   AutoPlayer perfect(0, PlugRemote(0));
//   AutoPlayer sloppy(1, AutoPlayer::Keys{1}, {.hits = 0.5f, .jitter = 0.06f});
//
// It acts at every retrace for as long as it exists, and rests while no dance clock is running.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "game/chart/chart.h"
#include "tests/support/controllers.h"

namespace test {

// Times are in seconds, and kept to the nearest frame.
struct DanceStyle {
  float hits = 1.0f;      // The share of steps and gestures that it tries, evenly spread.
  float lateness = 0.0f;  // Of every step; negative is early.
  float jitter = 0.0f;    // Each step is off by up to this much more, either way.
  float release = 0.0f;   // How long after its end a hold is let go; negative is early.
  bool gestures = true;
};

class AutoPlayer {
 public:
  // One of the keyboard's two sets of keys, 0 or 1.
  struct Keys {
    int set;
  };

  // `player` is 0 or 1, and says whose chart is read.
  AutoPlayer(int player, Feet feet, DanceStyle style = {});
  AutoPlayer(int player, Remote& remote, DanceStyle style = {})
      : AutoPlayer(player, FeetOn(remote), style) {}
  AutoPlayer(int player, Keys keys, DanceStyle style = {})
      : AutoPlayer(player, FeetOnKeys(keys.set), style) {}
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;
  ~AutoPlayer();

 private:
  // What it means to do about one note.
  struct Move {
    const GLMRGame::Note* note;
    float start;
    float end;
    bool begun = false;
  };

  void Tick();
  void Plan(GLMRGame::GLMRDance& chart);
  void Begin(const Move& move);
  void End(const Move& move);
  void Rest();
  void Touch(GLMRGame::Step step, bool down);

  int m_player;
  Feet m_feet;
  DanceStyle m_style;
  std::minstd_rand m_random;
  // The retrace hook outlives the player, and finds out through this.
  std::shared_ptr<AutoPlayer*> m_self = std::make_shared<AutoPlayer*>(this);

  std::optional<float> m_lastClock;  // Empty until the running dance has been planned.
  std::vector<Move> m_moves;         // Those not yet over.
  std::array<std::optional<GLMRGame::Step>, GLMRGame::kNumFeet> m_down;
  std::optional<GestureDrummer> m_drummer;
};

}  // namespace test
