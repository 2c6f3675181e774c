/*
 * Shows the outcome of a dance: a verdict or a winner, the scores and, depending on m_tableMode,
 * the judges' marks. SetMode picks both the layout and the record that m_records hands out, so it
 * has to come before OnEnter, which requests the music and background and takes the judged record.
 * Update then waits for A once the arrival is over and swaps to m_next, while Render draws the
 * panels for the mode in a colour that follows the state of JudgeScores.
 */
#include "frontend/screens/results/result_screen.h"

#include <cstring>

#include "engine/gfx/drawing.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/captions.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "frontend/screens/results/judge_table.h"
#include "media/judges/judge_scores.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

using qorIO::Pad;

constexpr int k_iStrBufferSize = 32;
constexpr float kMusicFadeSeconds = 1.0f;
constexpr float kPanelFadeSeconds = 0.2f;

constexpr float kTextSize = 32.0f;
// The heading of a versus game.
constexpr float SIZE = 48.0f;
constexpr float VOTES_IN_Y = 0.1f;

// The panels: a title over one score, or over two side by side.
constexpr float kMiddleX = 0.35f;
constexpr float kMiddleWidth = 0.3f;
constexpr float kTitleHeight = 0.2f;
constexpr float kTitleInset = 0.07f;
constexpr float kVerdictTop = 0.1f;
constexpr float kWinnerTop = 0.25f;
constexpr float kSideCentres[] = {0.25f, 0.75f};
constexpr float kSideWidth = 0.25f;
constexpr float kScoreHeight = 0.3f;
constexpr float kScoreTop = 0.35f;
constexpr float kVersusScoreTop = 0.55f;
constexpr float kLabelInset = 0.05f;
constexpr float kNumberInset = 0.15f;

// The panels fade in with the last step of the judges' sequence.
uint32_t PanelColour() {
  // In kClosed the alpha is the time spent in that state divided by 0.2 seconds, so 0.1 seconds
  // gives 0.5.
  if (JudgeScores::GetState() != JudgeScores::kClosed) return WHITE;
  return WithAlpha(WHITE, JudgeScores::GetStateTime() / kPanelFadeSeconds);
}

void PrintCentred(float centreX, float y, float width, const char* text, uint32_t colour) {
  QorFont::PrintCentred(centreX, y, width, text, QorFont::Font(kTextSize, colour));
}

void RenderTitlePanel(float top, int stringId, uint32_t colour) {
  RenderBox(kMiddleX, top, kMiddleWidth, kTitleHeight, false);
  PrintCentred(0.5f, top + kTitleInset, 1.0f, Language::GetString(stringId), colour);
}

// centreX is the middle of the panel: 0.25 with a width of 0.25 covers 0.125 to 0.375. The text
// gets twice the panel's width, so a long label has room beyond the edges of the box.
void RenderScorePanel(float centreX, float top, float width, const char* label, int score,
                      uint32_t colour) {
  RenderBox(centreX - width / 2, top, width, kScoreHeight, false);
  char number[k_iStrBufferSize];
  FormatScore(number, score);
  PrintCentred(centreX, top + kLabelInset, 2 * width, label, colour);
  PrintCentred(centreX, top + kNumberInset, 2 * width, number, YELLOW);
}

}  // namespace

// Puts a comma wherever the number of digits still to come is a multiple of three, so 1234567
// becomes 1,234,567. No comma follows a minus sign: -123456 becomes -123,456.
void FormatScore(std::span<char> text, int score) {
  char digits[k_iStrBufferSize];
  FormatText(digits, "%d", score);
  const size_t length = std::strlen(digits);

  size_t out = 0;
  // One round can write a comma and a digit, and the terminator needs a place after them, hence
  // the 2. Text that does not fit is cut short, and the span must have room for at least the
  // terminator.
  for (size_t i = 0; i < length && out + 2 < text.size(); ++i) {
    if (i > 0 && digits[i - 1] != '-' && (length - i) % 3 == 0) text[out++] = ',';
    text[out++] = digits[i];
  }
  text[out] = '\0';
}

ResultScreen::ResultScreen(Frontend& fe)
    : Screen(fe), m_output(fe.m_gameData.m_output), m_records(m_output), m_arrival(fe) {}

void ResultScreen::SetMode(Mode mode) {
  m_mode = mode;
  // The number behind the mode is used as a Selector, so the two enums have to stay in step:
  // reordering either changes which record is shown.
  m_records.Select(static_cast<ResultRecords::Selector>(mode));
}

void ResultScreen::OnEnter() {
  // Lives until OnEnter returns, so the loading screen covers every step below. The basic screen
  // agrees to finish at any time, so no button press is needed.
  const ScopedLoadingScreen loading;
  RequestMusicAndBackground();
  MusicManager::fadeIn(kMusicFadeSeconds);
  Background().Update(nullptr);
  // The judges' table in Render uses this, while the score panels ask m_records on each frame.
  m_judged = m_records.GetScoreData();
  m_arrival.Reset();
}

void ResultScreen::OnExit() {
  Background().UnLoadBackGround();
  CrowdManager::stopBackgroundSound();
}

void ResultScreen::Update(ScreenSlot* slot) {
  // m_arrival.Update() stands first so that it runs on each call; until it returns true, the pad
  // is not read.
  if (m_arrival.Update() && m_fe.GetController(0)->IsPressed(Pad::kButtonA, Pad::kOnlyThisButton)) {
    slot->SwapTo(m_next);
  }
  JudgeScores::Update();
}

void ResultScreen::Render() {
  if (m_fe.GetTransition().IsPlaying()) return;
  Screen::Render();
  RenderSelect(Strings::kContinue);

  const uint32_t panelColour = PanelColour();
  qorGlColor(panelColour);
  switch (m_mode) {
    case kOnePlayer:
      RenderOnePlayer(panelColour);
      break;
    case kVersus:
      RenderVersus(panelColour);
      break;
    case kCoop:
      RenderCoop(panelColour);
      break;
  }

  // The panel colour may be partly transparent, and without this reset it would carry over to the
  // table.
  qorGlColor(WHITE);
  qorSetBlendmode(Blend::kAlpha);
  if (m_tableMode != kNoTable) RenderJudgeScoreTable(m_judged, ScoreData::kNumJudges);
}

void ResultScreen::RenderOnePlayer(uint32_t panelColour) const {
  RenderVerdict(panelColour);
  RenderScorePanel(0.5f, kScoreTop, kMiddleWidth, Language::GetString(Strings::kFinalScore),
                   m_records.GetScoreData().m_score, panelColour);
}

void ResultScreen::RenderCoop(uint32_t panelColour) const {
  RenderVerdict(panelColour);
  RenderPlayerScores(kScoreTop, panelColour);
}

void ResultScreen::RenderVersus(uint32_t panelColour) const {
  Language::PrintText(0.0f, VOTES_IN_Y, 0.0f, 1.0f, 1.0f, Strings::kVersusResult,
                      QorFont::Font(SIZE), QorFont::kCentreX);
  const int first = m_records.GetFinalScore(0).m_score;
  const int second = m_records.GetFinalScore(1).m_score;
  const int winner = first > second   ? Strings::kPlayer1Wins
                     : first < second ? Strings::kPlayer2Wins
                                      : Strings::kDraw;
  RenderTitlePanel(kWinnerTop, winner, panelColour);
  RenderPlayerScores(kVersusScoreTop, panelColour);
}

// m_completed belongs to the whole game output and not to one player's record, so in a coop game
// both players share the verdict.
void ResultScreen::RenderVerdict(uint32_t panelColour) const {
  RenderTitlePanel(kVerdictTop,
                   m_output.m_completed ? Strings::kDancePassed : Strings::kDanceFailed,
                   panelColour);
}

void ResultScreen::RenderPlayerScores(float top, uint32_t panelColour) const {
  for (int player = 0; player < 2; ++player) {
    char label[k_iStrBufferSize];
    RenderScorePanel(kSideCentres[player], top, kSideWidth, PlayerCaption(label, player),
                     m_records.GetFinalScore(player).m_score, panelColour);
  }
}

}  // namespace Frontend
