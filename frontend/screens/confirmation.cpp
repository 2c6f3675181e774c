/*
 * Borrows the shared message box for a yes-or-no question. Ask notes whose box it was and
 * TakeAnswer gives it back, so an answer must be taken before the next Ask, which would otherwise
 * overwrite the note.
 */
#include "frontend/screens/confirmation.h"

#include "engine/debug/assert.h"
#include "engine/text/language.h"
#include "engine/text/string_ids.h"
#include "frontend/frontend.h"

namespace Frontend {

void Confirmation::Ask(int question, int player, MessageBox::Callback callback, void* data) {
  MessageBox* mb = m_fe.m_alerts;
  if (!QOR_ASSERT(mb)) return;
  m_previousController = mb->GetController();
  mb->Activate(Language::GetString(question), Strings::kNo, Strings::kYes, callback, data);
  mb->SetController(player);
}

void Confirmation::AskToQuit(int player, MessageBox::Callback callback, void* data) {
  const bool regular = m_fe.m_gameData.m_input.m_regular;
  Ask(regular ? Strings::kConfirmQuitSet : Strings::kConfirmQuit, player, callback, data);
}

bool Confirmation::TakeAnswer(int answer) {
  // Matches the order in which Ask passes the two button texts.
  constexpr int kYesButton = 1;
  m_fe.m_alerts->SetController(m_previousController);
  return answer == kYesButton;
}

}  // namespace Frontend
