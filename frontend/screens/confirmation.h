// The "are you sure?" that screens ask in the shared message box before something is thrown away.
// "No" is its first button, and only one player can answer.
#pragma once

#include "frontend/screens/layers/message_box.h"

namespace Frontend {

class Confirmation {
 public:
  explicit Confirmation(Frontend& fe) : m_fe(fe) {}

  // The callback is to pass its answer on to TakeAnswer.
  void Ask(int question, int player, MessageBox::Callback callback, void* data);
  // In the words that suit the game being played.
  void AskToQuit(int player, MessageBox::Callback callback, void* data);
  // Hands the box back to the player who had it before, and gives whether the answer was yes.
  bool TakeAnswer(int answer);

 private:
  Frontend& m_fe;
  int m_previousController = 0;
};

}  // namespace Frontend
