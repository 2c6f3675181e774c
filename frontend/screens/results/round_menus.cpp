/*
 * Runs the menus shown after a round and turns the chosen item into one of two exits. The base
 * class's Update handles arrival and departure first, then the menu, and hands a selected item to
 * the derived Choose. Choose records an action at once or opens a question whose callback records
 * it; Update alone carries it out, so a callback does not switch screens itself. SetTargets has to
 * be called before a choice is made, because both targets start as null.
 */
#include "frontend/screens/results/round_menus.h"

#include <utility>

#include "engine/debug/assert.h"
#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/message_box.h"

namespace Frontend {
namespace {

constexpr float YES_NO_QUESTION_FONT_SIZE = 32.0f;
constexpr float YES_NO_QUESTION_WIDTH = 0.6f;
constexpr float YES_NO_QUESTION_Y = 0.28f;
constexpr float kPassedPromptHeight = 0.18898f;
constexpr float kRequiredScoreY = 0.7f;

// Centres the box across the screen: a width of 0.6 puts its left edge at 0.5 - 0.3 = 0.2.
void PrintPrompt(float y, float height, const char* text, int flags) {
  QorFont::PrintText(0.5f - YES_NO_QUESTION_WIDTH / 2, y, 0.0f, YES_NO_QUESTION_WIDTH, height, text,
                     QorFont::Font(YES_NO_QUESTION_FONT_SIZE), flags);
}

}  // namespace

RoundMenuScreen::RoundMenuScreen(Frontend& fe)
    : MenuScreen(fe),
      m_retry(fe.m_textures, Strings::kRetry),
      m_quit(fe.m_textures, Strings::kQuit),
      m_confirmation(fe),
      m_arrival(fe),
      m_departure(fe) {}

void RoundMenuScreen::SetTargets(Screen* dance, Screen* quit) {
  m_danceTarget = dance;
  m_quitTarget = quit;
}

void RoundMenuScreen::OnEnter() {
  MenuScreen::OnEnter();
  m_arrival.Reset();
  m_departure.Reset();
  m_confirmed = Action::kNone;
}

void RoundMenuScreen::Update(ScreenSlot* slot) {
  m_arrival.Update();
  // Once the fade has begun the menu is no longer updated, so a further press cannot change where
  // the screen is going.
  if (m_departure.IsLeaving()) {
    m_departure.SnapWhenBlack(slot);
    return;
  }
  UpdateMenu(slot);
  // An action recorded while a transition is running is not lost: it stays in m_confirmed until an
  // update gets past this line.
  if (m_fe.GetTransition().IsStarted()) return;

  if (m_menu.IsSelected()) Choose(m_menu.m_pCurrent);
  // Reads and clears the action in one step, so that it is carried out once and not again on the
  // next update.
  const Action action = std::exchange(m_confirmed, Action::kNone);
  if (action == Action::kDance) m_departure.Start(m_danceTarget);
  if (action == Action::kQuit) slot->SwapTo(m_quitTarget);
}

void RoundMenuScreen::UpdateMenu(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  HitTestColumn();
}

// Any answer that the confirmation does not accept leaves m_confirmed as it was, and the menu
// simply carries on.
void RoundMenuScreen::DoIfConfirmed(int answer, Action action) {
  if (m_confirmation.TakeAnswer(answer)) Do(action);
}

CommiserationScreen::CommiserationScreen(Frontend& fe) : RoundMenuScreen(fe) {
  m_menu.Append(&m_retry);
  m_menu.Append(&m_quit);
}

void CommiserationScreen::OnEnter() {
  RoundMenuScreen::OnEnter();
  ScreenSlot::enableTransitionSounds();
}

void CommiserationScreen::Choose(const MenuItem* item) {
  if (item == &m_retry) {
    Do(Action::kDance);
  } else {
    ShowConfirmDialog();
  }
}

void CommiserationScreen::ShowConfirmDialog() {
  m_confirmation.AskToQuit(m_menu.m_iController, ConfirmDialogCB, this);
}

void CommiserationScreen::ConfirmDialogCB(void* screen, int answer) {
  static_cast<CommiserationScreen*>(screen)->ConfirmHandler(answer);
}

void CommiserationScreen::Render() {
  MenuScreen::Render();
  RenderPrompt();
  RenderRequired();
}

void CommiserationScreen::RenderPrompt() {
  // The box runs from 0.28 - 1 = -0.72 down to 0.28 and the text sits at its bottom, so a longer
  // text grows upwards and keeps clear of the menu side.
  PrintPrompt(YES_NO_QUESTION_Y - 1.0f, 1.0f, Language::GetString(Strings::kRoundFailed),
              QorFont::kCentreX | QorFont::kAlignBottom);
}

void CommiserationScreen::RenderRequired() const {
  const GameInput& input = m_fe.m_gameData.m_input;
  const SongData* song = input.m_song;
  if (!QOR_ASSERT(song)) return;
  char text[MessageBox::kTextSize];
  // The score needed depends on the difficulty as well as the song, hence the professional flag.
  Language::Format(text, Strings::kRequiredScore, song->RequiredScore(input.m_professional));
  PrintPrompt(kRequiredScoreY, 1.0f, text, QorFont::kCentreX);
}

RoundCompletedScreen::RoundCompletedScreen(Frontend& fe)
    : RoundMenuScreen(fe), m_nextRound(fe.m_textures, Strings::kContinue) {
  m_menu.Append(&m_nextRound);
  m_menu.Append(&m_retry);
  m_menu.Append(&m_quit);
}

void RoundCompletedScreen::OnEnter() {
  RoundMenuScreen::OnEnter();
  // Index 0 is m_nextRound, the item appended first, so each visit begins on going forward.
  m_menu.SetIndex(0);
  PointerSetState(PointerStateFor(m_fe.m_gameData.m_input.m_players));
  ScreenSlot::enableTransitionSounds();
}

void RoundCompletedScreen::Choose(const MenuItem* item) {
  if (item == &m_nextRound) {
    // The round has to advance before the song is looked up from the single-player state; the
    // other way round the same round would be danced again.
    m_fe.m_volatileData.m_singlePlayer.Increment();
    SetGameInputSongFromSinglePlayer(m_fe);
    Do(Action::kDance);
  } else if (item == &m_retry) {
    ShowRetryDialog();
  } else {
    ShowQuitDialog();
  }
}

void RoundCompletedScreen::ShowQuitDialog() {
  m_confirmation.AskToQuit(m_menu.m_iController, QuitDialogCB, this);
}

void RoundCompletedScreen::QuitDialogCB(void* screen, int answer) {
  static_cast<RoundCompletedScreen*>(screen)->QuitHandler(answer);
}

void RoundCompletedScreen::ShowRetryDialog() {
  m_confirmation.Ask(Strings::kConfirmRetry, m_menu.m_iController, RetryDialogCB, this);
}

void RoundCompletedScreen::RetryDialogCB(void* screen, int answer) {
  static_cast<RoundCompletedScreen*>(screen)->DoIfConfirmed(answer, Action::kDance);
}

void RoundCompletedScreen::Render() {
  MenuScreen::Render();
  RenderPrompt();
}

void RoundCompletedScreen::RenderPrompt() {
  // The top is 0.28 - 0.18898 = 0.09102, so the box ends at 0.28, level with the bottom of the
  // prompt for a failed round.
  PrintPrompt(YES_NO_QUESTION_Y - kPassedPromptHeight, kPassedPromptHeight,
              Language::GetString(Strings::kRoundPassed), QorFont::kCentreX);
}

RetryQuitScreen::RetryQuitScreen(Frontend& fe) : RoundMenuScreen(fe) {
  m_menu.Append(&m_retry);
  m_menu.Append(&m_quit);
}

void RetryQuitScreen::UpdateMenu(ScreenSlot* slot) {
  // The pointer is tested before the menu is updated, the reverse of the parent's order.
  HitTestColumn();
  MenuScreen::Update(slot);  // NOLINT(bugprone-parent-virtual-call): a step of the parent's Update
}

void RetryQuitScreen::Choose(const MenuItem* item) {
  // The menu holds two items, so whatever is not retry is quit. Neither asks a question first.
  Do(item == &m_retry ? Action::kDance : Action::kQuit);
}

}  // namespace Frontend
