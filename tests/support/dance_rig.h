// A dance without the frontend round it: made-up charts and a blank video, played with the built
// disc's scripts, pictures and sounds. There can be one rig in a process.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/dance/dance_manager.h"
#include "tests/support/console_test.h"
#include "tests/support/controllers.h"
#include "tests/support/midi_file.h"
#include "tests/support/paths.h"

namespace test {

struct DanceSetUp {
  std::vector<MidiTrack> charts;  // One for each player.
  float videoSeconds = 10.0f;
  float stepStartTime = 0.0f;
  std::vector<int16_t> song = {};  // Mono, at kSongRate. Silence where it gives out.
  bool training = false;           // The dance is a TrainingRoom.
  Files replacements = {};         // They take the place of the built start-up archive's files.
  // Written to the disc before the dance is entered. Without it there are no cut-aways.
  std::function<void(const std::filesystem::path& disc)> addJudgeClips = {};
};

class DanceRig {
 public:
  static constexpr int kSongRate = 48000;

  // Switches the console on and enters the dance.
  explicit DanceRig(const DanceSetUp& setUp);

  GLMRGame::DanceManager& dance() { return *m_dance; }
  GLMRScoreManager::ScoreManager& scores(int player = 0) { return m_dance->m_ScoreManager[player]; }
  Remote& remote(int player = 0) { return *m_remotes[player]; }
  float clock() const { return m_dance->GetStepDataTime(); }

  // A frame is the two in turn: the game's own work, then the wait for the retrace.
  void UpdateAndRecord();
  void Show();
  void RunFrames(int count);
  // By the dance clock. Both stop when the dance is finished.
  void RunUntil(float seconds);
  void RunToTheEnd();

  // Leaves the dance, frees its heap, and enters it afresh.
  void Restart();

 private:
  void MakeDisc(const DanceSetUp& setUp) const;
  void Enter();

  TempDir m_disc;
  int m_players;
  float m_stepStartTime;
  bool m_training;
  std::vector<Remote*> m_remotes;
  GLMRGame::DanceManager* m_dance = nullptr;
};

}  // namespace test
