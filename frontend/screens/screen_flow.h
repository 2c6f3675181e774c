// Builds every screen of the game, once, and links them into the graph that a game walks along.
// Each mode has instances of its own, so a screen never has to ask which mode it is in.
#pragma once

namespace Frontend {

class Frontend;
class Screen;

class ScreenFlow {
 public:
  explicit ScreenFlow(Frontend& fe);

  Screen* GetFirstScreen() const { return m_first; }

 private:
  void GenerateIntroSequence(Frontend& fe, Screen* mainMenu);

  Screen* m_first = nullptr;
};

}  // namespace Frontend
