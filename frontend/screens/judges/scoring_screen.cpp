/*
 * Steps JudgeScores through the reveal of three marks and draws the windows that its current state
 * calls for. OnEnter copies the record, builds the sequence and asks the transition for its video;
 * until that video is over, Update leaves JudgeScores alone and Render draws nothing. Update then
 * runs the sequence, and its kEnded state starts the departure. OnExit stops the sounds and puts
 * back the texture state saved on entry.
 */
#include "frontend/screens/judges/scoring_screen.h"

#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/pad.h"
#include "engine/particles/particle_manager.h"
#include "engine/text/language.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/framework/screen_slot.h"
#include "frontend/screens/judges/video_window.h"
#include "frontend/screens/loading/loading_manager.h"
#include "frontend/screens/results/judge_table.h"
#include "media/judges/judge_scores.h"
#include "media/sound/crowd_manager.h"

namespace Frontend {
namespace {

constexpr unsigned kMiddlingTotal = 15;
constexpr float kExpectantCrowd = 0.4f;

constexpr Rect kPanelWindow = {0.0453125f, 0.0647321f, 0.6f, 0.533482f};
constexpr Rect kReactionWindow = {0.5453125f, 0.3236607f, 0.4125f, 0.4129464f};
// The windows leave at these speeds, in screen widths a second.
constexpr float kSlideLeft = -2.0f;
constexpr float kSlideRight = 1.0f;
constexpr float kTableFontSize = 24.0f;

std::optional<int> PlaceTwinkle(int y, int b) {
  // At y = 200, b = 700 is kept; at y = 800, b = 100 is kept and b = 500 refused; below y = 900
  // the whole width is free.
  const bool topRight = y < 300 && b > 600;
  const bool besideTable = y > 700 && (b < 300 || b > 800);
  const bool belowTable = y > 900;
  return topRight || besideTable || belowTable ? std::optional(b) : std::nullopt;
}

Rect Sliding(Rect window, float speed) {
  // After 0.25 s the panel has moved by -2 * 0.25 = -0.5, from x = 0.045 to -0.455, and the
  // reactions by 0.25, from 0.545 to 0.795. The shift grows with the time in the state, whichever
  // state that is.
  window.x += speed * JudgeScores::GetStateTime();
  return window;
}

bool ShowsPanel(int state) {
  return state == JudgeScores::kOpening || state == JudgeScores::kNaming ||
         state == JudgeScores::kReaction;
}

// The states in which A skips. kClosing is not among them, though it still has windows to draw.
bool IsRevealing(int state) { return ShowsPanel(state) || state == JudgeScores::kPaddle; }

// A judge's card turns over once the paddle clip has shown it, and the table keeps pace with it.
int MarksShown(int state) {
  // With GetJudge() at 1, the table has one mark during the paddle clip and two when the panel
  // returns.
  if (ShowsPanel(state)) return JudgeScores::GetJudge() + 1;
  if (state == JudgeScores::kPaddle) return JudgeScores::GetJudge();
  return kNumberOfJudges;
}

}  // namespace

ScoringScreen::ScoringScreen(Frontend& fe)
    : Screen(fe), m_arrival(fe), m_departure(fe), m_twinkles(PlaceTwinkle) {}

void ScoringScreen::OnEnter() {
  // A copy, so the marks on show stay the same for the whole visit.
  m_record = RecordShown();
  // Saved before the sequence is created, so that OnExit can return to the textures as they were
  // on entry.
  m_textureState = TextureManager::GetState();
  JudgeScores::CreateScoreSequence(m_record.m_marks[0], m_record.m_marks[1], m_record.m_marks[2],
                                   kMiddlingTotal);
  m_arrival.Reset();
  m_panelShownLast = true;
  m_fe.GetTransition().StartVideo();
  m_departure.Reset();
  // Has to come after m_record is set, since the total's voice is chosen from it, and before the
  // loop below, since it loads UnderScore.
  LoadVoices();

  CrowdManager::startBackgroundSound(kExpectantCrowd);
  m_underScore = DanceSound::playLooping(DanceSound::UnderScore);
  m_twinkles.Clear();
  ScreenSlot::enableTransitionSounds();
}

void ScoringScreen::OnExit() {
  m_twinkles.Stop();
  JudgeScores::UnloadAll();
  TextureManager::SetState(m_textureState);
  CrowdManager::stopBackgroundSound();
  // The channel may be null if the loop did not start; clearing it afterwards keeps a stale one
  // from being stopped on a later exit.
  if (m_underScore) DanceSound::stop(m_underScore);
  m_underScore = nullptr;
}

const ScoreData& ScoringScreen::RecordShown() const {
  // An explicit record overrides the selector. kAveraged (2) is not a player's index, so it must
  // not reach m_scores.
  if (m_explicitRecord) return *m_explicitRecord;
  const GameOutput& output = m_fe.m_gameData.m_output;
  return m_selector == kAveraged ? output.m_average : output.m_scores[m_selector];
}

void ScoringScreen::LoadVoices() const {
  const ScopedLoadingScreen loading;
  // Emptied before the loop, or the sounds loaded below would be lost with the old ones.
  DanceSound::clearOvarBuffer();
  for (const DanceSound::eDanceSounds sound : {DanceSound::VO_VerraLin, DanceSound::VO_Tovik,
                                               DanceSound::VO_Poz, DanceSound::UnderScore}) {
    DanceSound::loadOvarSound(sound);
  }
  JudgeScores::setTotalVO(DanceSound::totalCall(m_record.TotalMarks()));
  // For the screen that ends a couple's set, which loads nothing itself.
  DanceSound::loadOvarSound(DanceSound::VO_Trophy);
}

void ScoringScreen::Update(ScreenSlot* slot) {
  // The result is not needed: the reveal waits for the end of the video, not for the picture to be
  // wholly back.
  m_arrival.Update();
  if (!m_fe.GetTransition().IsPlaying()) {
    // Read before JudgeScores::Update, so a state reached in this frame, kEnded included, is acted
    // on in the next.
    const int state = JudgeScores::GetState();
    if (IsRevealing(state) && SkipPressed()) {
      JudgeScores::QuitEarly();
      DanceSound::play(DanceSound::FE_Select);
    }
    JudgeScores::Update();
    if (state == JudgeScores::kEnded) {
      JudgeScores::Finish();
      m_departure.Start(m_next);
    }
  }
  m_departure.SnapWhenBlack(slot);
}

bool ScoringScreen::SkipPressed() const {
  // Otherwise the selector is itself the controller number, 0 or 1.
  const bool sharedPad = m_selector == kAveraged || m_fe.m_gameData.m_input.m_players == 1;
  return m_fe.GetController(sharedPad ? 0 : m_selector)->IsPressed(qorIO::Pad::kButtonA);
}

void ScoringScreen::Render() {
  if (m_fe.GetTransition().IsPlaying()) return;
  const int state = JudgeScores::GetState();
  // Left as it was outside the revealing states, so that kClosing slides out the windows that were
  // last on screen: panel and reactions, or the large one.
  if (IsRevealing(state)) m_panelShownLast = ShowsPanel(state);

  m_twinkles.RenderTwinkles();
  Screen::Render();
  RenderSelect(Strings::kSkip);
  {
    const ScopedColor white(WHITE);
    const bool hasWindows = IsRevealing(state) || state == JudgeScores::kClosing;
    if (hasWindows && m_panelShownLast) {
      RenderPanel();
      RenderReactions();
    } else if (hasWindows) {
      RenderScores();
    }
    // RenderVideoWindow ends in this mode as well, but in states without windows it is set here
    // for the table.
    qorSetBlendmode(Blend::kAlpha);

    RenderJudgeScoreTable(m_record, MarksShown(state), QorFont::Font(kTableFontSize, WHITE));
    if (ShowsPanel(state)) RenderPlayer();
  }
  // The other particle layer, drawn last to lie over the windows and the table; RenderTwinkles has
  // drawn the lower one beneath them.
  qorParticleMgr::Render(true);
}

void ScoringScreen::RenderPanel() const {
  RenderVideoWindow(m_fe.m_textures, Sliding(kPanelWindow, kSlideLeft), JudgeScores::RenderPanel);
}

void ScoringScreen::RenderReactions() const {
  RenderVideoWindow(m_fe.m_textures, Sliding(kReactionWindow, kSlideRight),
                    JudgeScores::RenderReactions);
}

void ScoringScreen::RenderScores() const {
  RenderVideoWindow(m_fe.m_textures, Sliding(kLargeWindow, kSlideLeft),
                    JudgeScores::RenderScoresResults);
}

void ScoringScreen::RenderPlayer() const {
  if (m_players == 2 && m_selector != kAveraged) RenderPlayerBadge(m_selector);
}

}  // namespace Frontend
