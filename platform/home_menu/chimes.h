// The Home menu's sounds: a few bell notes each, mixed in beside the game's, which are paused.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/home_menu/table.h"

namespace platform::home_menu {

class Chimes final : private audio::Source {
 public:
  // Each row of the table holds the pitches of one chime, in hertz.
  explicit Chimes(Table chimes) : m_chimes(std::move(chimes)) {}
  Chimes(const Chimes&) = delete;
  Chimes& operator=(const Chimes&) = delete;
  ~Chimes();

  // An unknown name plays nothing.
  void Play(const std::string& name);

 private:
  struct Note {
    float pitch;
    float age;  // In seconds; negative until it is struck.
  };

  bool Render(const audio::Block& block) override;

  Table m_chimes;
  std::vector<Note> m_ringing;
};

}  // namespace platform::home_menu
