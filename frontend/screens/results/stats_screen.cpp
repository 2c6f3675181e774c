/*
 * Counts up the statistics of a dance one line at a time and then picks the screen that follows.
 * The state of the count is held in file-level variables: Update moves the wait clock and reads
 * the button, while Render counts the current line and steps on to the next, so the animation
 * needs both in each frame. A press during the count shows all lines at once, and a press after it
 * leaves. SwapToNext puts the high-score screens in between when the targets include them.
 */
#include "frontend/screens/results/stats_screen.h"

#include <algorithm>
#include <iterator>

#include "engine/debug/assert.h"
#include "engine/math/math.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/captions.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/results/hi_score_screen.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

// One line of the table: a string id, whether to add a percent sign, and a function that reads the
// number from a record.
struct Statistic {
  int label;
  bool percent;
  int (*value)(const ScoreData& record);
};

// Negative for an average over no steps at all.
int Percent(float share) { return qorMath::ToInt(100.0f * share); }

// The order here is the order on screen and of the count, since a row's index is its stage.
constexpr Statistic kStatistics[] = {
    {Strings::kStatCompleted, true, [](const ScoreData& r) { return Percent(r.m_completed); }},
    {Strings::kStatFlair, true, [](const ScoreData& r) { return Percent(r.m_flairHit); }},
    {Strings::kStatGestures, true,
     [](const ScoreData& r) { return Percent(r.m_gesturePerformance); }},
    {Strings::kStatPerfect, true, [](const ScoreData& r) { return Percent(r.m_perfectHit); }},
    {Strings::kStatMultiplier, false,
     [](const ScoreData& r) { return r.m_highestComboMultiplier; }},
    {Strings::kStatCombo, false, [](const ScoreData& r) { return r.m_longestCombo; }},
};
// Also the stage reached when no line is left to count, which Update and Render take as finished.
constexpr int kAllShown = std::size(kStatistics);

constexpr float kTextSize = 32.0f;
constexpr float kTextBoxHeight = 0.2f;
constexpr int kTextLength = 64;
constexpr float kCoupleY = 0.02f;
constexpr float SONG_TITLE_W = 0.5f;
constexpr float SONG_TITLE_GAP = 0.0f;
constexpr float StatsStartY = 0.41f;
constexpr float StatsStartX = 0.25f;
constexpr float StatsNoX = 0.8f;
constexpr float kLineSpacing = 0.06f;
constexpr float kPlayerHeadingX[] = {0.12f, 0.77f};
constexpr float kPlayerValueX[] = {0.15f, 0.87f};
// Negative, because RenderResultStat takes a label position of zero or more as a request to print
// the label.
constexpr float kNoLabel = -1.0f;

constexpr float kLineWaitSeconds = 1.0f;
// The first line's clock starts at 0.5, so it waits half a second where later lines wait a whole
// one.
constexpr float kFirstLineHeadStart = 0.5f;
constexpr float kCountSpeed = 3.0f;
// With the speed of 3 this gives 3 * 30 = 90 units a second for one player, so a value of 45 takes
// half a second.
constexpr float kTimePerUnit = 1.0f / 30.0f;

// The count-up. Only one statistics screen shows at a time.
int mResultStage = 0;
float mResultTimer = 0.0f;
float mResultWaitTimer = 0.0f;
// The wait clock as it stood on the update before; comparing the two shows the frame in which the
// wait runs out.
float mResultWaitPrevTime = 0.0f;
FMOD::Event* mResultTickerSound = nullptr;

void StartStage(int stage, float headStart) {
  mResultStage = stage;
  mResultTimer = 0.0f;
  mResultWaitTimer = headStart;
  mResultWaitPrevTime = headStart;
}

void StartTicker() {
  // With two players the current line is rendered twice in a frame; this keeps the second call
  // from starting another sound.
  if (mResultTickerSound) return;
  mResultTickerSound = static_cast<FMOD::Event*>(DanceSound::play(DanceSound::FE_ScoreCount));
}

void StopTicker() {
  if (mResultTickerSound) DanceSound::stop(mResultTickerSound);
  // Without clearing the handle, StartTicker would take the sound as still playing and the next
  // line would be silent.
  mResultTickerSound = nullptr;
}

void Print(float x, float y, float width, const char* text, uint32_t colour, int flags) {
  QorFont::PrintText(x, y, 0.0f, width, kTextBoxHeight, text, QorFont::Font(kTextSize, colour),
                     flags);
}

// Gives whether the value has been counted to its end. With a label, the value ends at x; without
// one, it starts there.
bool RenderResultStat(int labelId, int value, bool percent, float x, float y, float labelX,
                      int stage) {
  // Later lines are not drawn yet, and earlier ones skip the block below and show their full
  // value.
  if (stage > mResultStage) return false;
  int shown = value;
  if (stage == mResultStage) {
    if (mResultWaitPrevTime < kLineWaitSeconds) {
      // When the clock goes from 0.99 to 1.01 the sound starts here, and the number first appears
      // on the next frame, once the previous time has passed 1 too.
      if (mResultWaitTimer >= kLineWaitSeconds) StartTicker();
      return false;
    }
    mResultTimer += kCountSpeed * GetPrevFrameTime();
    // The smaller of the two stops the count at the value. A negative value is smaller than any
    // count, so it is reached at once and shown as not applicable.
    shown = std::min(value, static_cast<int>(mResultTimer / kTimePerUnit));
  }

  char text[kTextLength];
  const bool labelled = labelX >= 0.0f;
  if (labelled) {
    FormatText(text, "%s: ", Language::GetString(labelId));
    Print(labelX, y, 1.0f, text, WHITE, QorFont::kAlignLeft);
  }
  FormatText(text, "%d%s", shown, percent ? "%" : "");
  Print(x, y, 0.0f, shown < 0 ? Language::GetString(Strings::kNotApplicable) : text, YELLOW,
        labelled ? QorFont::kAlignRight : QorFont::kAlignLeft);
  // Lines counted earlier give false, so one line's end is reported once.
  return stage == mResultStage && shown == value;
}

void RenderPlayerHeadings() {
  for (int player = 0; player < 2; ++player) {
    char text[kTextLength];
    Print(kPlayerHeadingX[player], StatsStartY, 1.0f, PlayerCaption(text, player), WHITE,
          QorFont::kAlignLeft);
  }
}

}  // namespace

StatsScreen::StatsScreen(Frontend& fe)
    : Screen(fe),
      m_output(fe.m_gameData.m_output),
      m_records(m_output),
      m_arrival(fe),
      m_departure(fe),
      m_couple(fe) {}

void StatsScreen::SetPlayers(int players, ResultRecords::Selector selector) {
  m_players = players;
  m_records.Select(selector);
}

void StatsScreen::OnEnter() {
  RequestMusicAndBackground();
  m_departure.Reset();
  StartStage(0, kFirstLineHeadStart);
}

void StatsScreen::OnExit() {
  Background().UnLoadBackGround();
  PointerSetState(PointerStateFor(m_fe.m_gameData.m_input.m_players));
}

void StatsScreen::Update(ScreenSlot* slot) {
  // Has to be saved before the clock moves, or the two times would be equal and the end of the
  // wait could not be seen.
  mResultWaitPrevTime = mResultWaitTimer;
  mResultWaitTimer += GetPrevFrameTime();

  // The arrival comes first in the condition because it has to be updated in every frame, whether
  // or not the button is down.
  if (m_arrival.Update() && !m_fe.GetTransition().IsStarted() &&
      m_fe.GetController(0)->IsPressed(qorIO::Pad::kButtonA)) {
    DanceSound::play(DanceSound::FE_Select);
    if (mResultStage == kAllShown) {
      SwapToNext(slot);
    } else {
      // Skipping passes over the point where a finished line stops the ticker, so it is stopped
      // here.
      mResultStage = kAllShown;
      StopTicker();
    }
  }
  m_departure.SnapWhenBlack(slot);
}

Screen* StatsScreen::AfterHighScores() const {
  if (!m_output.m_completed) return m_targets.commiseration;
  return m_fe.m_volatileData.m_singlePlayer.IsLastRound() ? m_targets.setCompleted
                                                          : m_targets.roundCompleted;
}

void StatsScreen::SwapToNext(ScreenSlot* slot) {
  Screen* afterHighscore = AfterHighScores();
  if (!QOR_ASSERT(afterHighscore)) return;
  // Compares screens, not outcomes: if a mode uses one screen for all three targets, this is true
  // after every dance.
  const bool endsSet = afterHighscore == m_targets.setCompleted;

  if (m_targets.firstHiScore) {
    // The outcome changes from dance to dance, so the last high-score screen is linked afresh each
    // time. When there is one such screen, it is both first and last.
    HiScoreScreen* last =
        m_targets.secondHiScore ? m_targets.secondHiScore : m_targets.firstHiScore;
    last->SetNext(afterHighscore);
    last->SetFadeOut(endsSet);
    m_departure.Start(m_targets.firstHiScore);
  } else if (endsSet) {
    m_departure.Start(afterHighscore);
  } else {
    // Of the ways out, this one alone goes straight to the slot without the departure.
    slot->SwapTo(afterHighscore);
  }
}

void StatsScreen::Render() {
  // Counting happens while drawing, so the numbers stand still as long as the transition plays.
  if (m_fe.GetTransition().IsPlaying()) return;
  const bool allShown = RenderFinalResults();
  Screen::Render();
  RenderSelect(allShown ? Strings::kContinue : Strings::kSkip);
}

bool StatsScreen::RenderFinalResults() {
  RenderSong();
  if (m_players == 2) RenderPlayerHeadings();

  bool lineFinished = false;
  // With |= every line is still drawn after one has finished; || would skip the rest for that
  // frame.
  for (int stage = 0; stage < kAllShown; ++stage) lineFinished |= RenderLine(stage);
  if (lineFinished) {
    StopTicker();
    DanceSound::play(DanceSound::FE_ScoreCountEnd);
    // Done after the loop, so the new line is first considered on the next frame, with a full
    // second to wait. After the last line, 5 + 1 = 6 equals kAllShown.
    StartStage(mResultStage + 1, 0.0f);
  }
  return mResultStage == kAllShown;
}

void StatsScreen::RenderSong() {
  const SongData* song = m_fe.m_gameData.m_input.m_song;
  if (!QOR_ASSERT(song)) return;

  m_couple.SetPair(m_fe.m_data.m_pairSongs.PairFor(*song));
  m_couple.SetFocus(true);
  const float halfWidth = m_couple.GetWidth() / 2;
  // The title hangs from the bottom of the couple's picture, so it moves with the picture's
  // height.
  const float bottom = kCoupleY + m_couple.GetHeight();
  m_couple.Render({0.5f - halfWidth, kCoupleY, 0.0f, 0.5f + halfWidth, bottom, 0.0f});

  char title[kTextLength];
  QorFont::PrintCentred(0.5f, bottom + SONG_TITLE_GAP, SONG_TITLE_W, SongCaption(title, *song),
                        QorFont::Font(kTextSize, YELLOW));
}

bool StatsScreen::RenderLine(int stage) const {
  const Statistic& statistic = kStatistics[stage];
  // The extra one leaves the row at 0.41 for the players' headings: stage 0 lies at 0.47 and stage
  // 5 at 0.77.
  const float y = StatsStartY + kLineSpacing * static_cast<float>(stage + 1);
  const auto render = [&](int player, float x, float labelX) {
    return RenderResultStat(statistic.label, statistic.value(m_records.GetFinalScore(player)),
                            statistic.percent, x, y, labelX, stage);
  };
  if (m_players == 1) return render(0, StatsNoX, StatsStartX);

  // The first player's call prints the shared label in the middle: a width of 0.2 makes it start
  // at 0.4. The second call passes kNoLabel.
  const float labelWidth =
      QorFont::GetStringWidth(QorFont::Font(kTextSize), Language::GetString(statistic.label));
  // Both are rendered before the results are joined, so the second value is drawn while the first
  // is still counting. The line ends when the larger value has been reached.
  const bool first = render(0, kPlayerValueX[0], 0.5f - labelWidth / 2);
  const bool second = render(1, kPlayerValueX[1], kNoLabel);
  return first && second;
}

}  // namespace Frontend
