/*
 * Plays the sequence of comment clips built from one record's marks, then leaves for m_next
 * through the dark. OnEnter builds the sequence and loads its clips, and Update runs it once
 * m_arrival reports that the screen has arrived. The end of the clips and a skip both lead to
 * m_departure, which snaps the slot when the fade is complete. The caption has its own small state
 * machine, driven by the sequence's current judge and comment.
 */
#include "frontend/screens/judges/judge_comments_screen.h"

#include <algorithm>

#include "engine/gfx/drawing.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/screens/captions.h"
#include "frontend/screens/judges/video_window.h"
#include "frontend/screens/loading/loading_manager.h"
#include "media/judges/judge_comments.h"
#include "media/sound/crowd_manager.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

constexpr float kExpectantCrowd = 0.4f;
// The picture fades out over the last frames of the last reaction.
constexpr int kFadeOutFrames = 30;

constexpr int kJudgeNames[kNumberOfJudges] = {Strings::kJudgeName0, Strings::kJudgeName1,
                                              Strings::kJudgeName2};
constexpr float kCaptionSeconds = 2.0f;
constexpr float kCaptionFadeSeconds = 0.5f;
constexpr float kCaptionFontSize = 24.0f;
constexpr Rect kCaptionBox = {0.3f, 0.68f, 0.4f, 0.14286f};
// Wider than the box but centred on the same x: 0.2 + 0.6 / 2 and 0.3 + 0.4 / 2 are both 0.5.
constexpr Rect kCaptionText = {0.2f, 0.68f, 0.6f, 0.1428f};
constexpr float kLabelFontSize = 32.0f;
constexpr Rect kLabelText = {0.1f, 0.1f, 1.0f, 0.2f};

// The bands round the window, less the top left.
std::optional<int> PlaceTwinkle(int y, int b) {
  constexpr int kBand = 100;
  constexpr int kFarBand = Twinkles::kScale - kBand;
  constexpr int kCornerWidth = 200;
  constexpr int kCornerHeight = 400;
  // Folds b into 200..999 to keep clear of the corner: b = 950 gives 200 + 950 % 800 = 350.
  if (y < kBand) return kCornerWidth + b % (Twinkles::kScale - kCornerWidth);
  // At y = 500, b = 50 or 950 is kept and b = 500 gives nothing, as it lies in the window. At y =
  // 300, b = 50 is refused too, being in the corner.
  if (y > kFarBand || b > kFarBand || (y >= kCornerHeight && b < kBand)) return b;
  return std::nullopt;
}

}  // namespace

JudgeCommentsScreen::JudgeCommentsScreen(Frontend& fe)
    : Screen(fe), m_arrival(fe), m_departure(fe), m_twinkles(PlaceTwinkle) {}

void JudgeCommentsScreen::OnEnter() {
  m_departure.Reset();
  {
    const ScopedLoadingScreen loading;
    JudgeComments::CreateJudgingSequence(RecordShown().m_marks);
    JudgeComments::LoadClips();
  }
  m_arrival.Reset();
  m_caption = kNoCaption;
  CrowdManager::startBackgroundSound(kExpectantCrowd);
  DanceSound::resetUserVolume();
  m_twinkles.Clear();
}

void JudgeCommentsScreen::OnExit() {
  m_twinkles.Stop();
  JudgeComments::UnloadClips();
  CrowdManager::stopBackgroundSound();
  DanceSound::resetUserVolume();
}

void JudgeCommentsScreen::Update(ScreenSlot* slot) {
  TransitionScreen& transition = m_fe.GetTransition();
  if (m_arrival.Update()) {
    // IsStarted holds from the start of a fade to black until the picture is wholly back, so A is
    // ignored during the fade in and again once the fade out has begun.
    if (!transition.IsStarted() && SkipPressed()) Skip();
    JudgeComments::Update();
  }
  UpdateCaption();

  const int framesToEnd = JudgeComments::FramesToEnd();
  // A negative count starts nothing. From 30 frames down to 0 this runs each frame, which does no
  // harm because StartTransition ignores calls unless it is idle.
  if (framesToEnd >= 0 && framesToEnd <= kFadeOutFrames) transition.StartTransition();
  if (JudgeComments::IsComplete() || m_departure.IsLeaving()) m_departure.Start(m_next);

  // The clips can go once nothing of them is visible. OnExit unloads them again, so UnloadClips
  // has to bear a second call.
  if (m_departure.IsLeaving() && transition.FinishedFade()) JudgeComments::UnloadClips();
  m_departure.SnapWhenBlack(slot);
}

// kOnlyPlayer and kFirstPlayer both give m_scores[0]; kAveraged is no index and is dealt with
// first.
const ScoreData& JudgeCommentsScreen::RecordShown() const {
  const GameOutput& output = m_fe.m_gameData.m_output;
  if (m_selector == kAveraged) return output.m_average;
  return output.m_scores[m_selector == kSecondPlayer ? 1 : 0];
}

bool JudgeCommentsScreen::SkipPressed() const {
  // With two players, kSecondPlayer (2) reads controller 1. The average and a lone player's marks
  // are skipped from controller 0.
  const bool ownPad = m_fe.m_gameData.m_output.m_players == 2 && IsAboutOneOfTwo();
  return m_fe.GetController(ownPad ? m_selector - 1 : 0)->IsPressed(qorIO::Pad::kButtonA);
}

void JudgeCommentsScreen::Skip() {
  DanceSound::stopAllEvents();
  DanceSound::stopAllOvarSounds();
  // After the others have been stopped, or it would never be heard.
  DanceSound::play(DanceSound::FE_Select);
  JudgeComments::endCrowdSounds();
  m_departure.Start(m_next);
}

// Shows the caption once for a run of comment 0. kCaptionShown keeps it from coming back while
// that comment goes on, and a later comment or the end of the sequence returns the state to
// kNoCaption, ready for the next judge.
void JudgeCommentsScreen::UpdateCaption() {
  if (JudgeComments::currentJudgeComment != 0 || JudgeComments::IsComplete()) {
    m_caption = kNoCaption;
  } else if (m_caption == kNoCaption) {
    m_caption = kCaptionShowing;
    m_captionTime = 0.0f;
  } else if (m_caption == kCaptionShowing) {
    m_captionTime += GetPrevFrameTime();
    if (m_captionTime > kCaptionSeconds) m_caption = kCaptionShown;
  }
}

void JudgeCommentsScreen::Render() {
  m_twinkles.RenderTwinkles();
  Screen::Render();
  RenderSelect(Strings::kSkip);
  if (!JudgeComments::IsComplete()) {
    RenderVideoWindow(m_fe.m_textures, kLargeWindow, JudgeComments::Render);
  }
  if (IsAboutOneOfTwo()) RenderPlayerLabel();
  if (m_caption == kCaptionShowing) RenderCaption();
}

// Needs IsAboutOneOfTwo, since kOnlyPlayer would give a player index of -1.
void JudgeCommentsScreen::RenderPlayerLabel() const {
  char label[64];
  QorFont::PrintText(kLabelText.x, kLabelText.y, 0, kLabelText.w, kLabelText.h,
                     PlayerCaption(label, m_selector - kFirstPlayer), QorFont::Font(kLabelFontSize),
                     QorFont::kAlignLeft);
}

void JudgeCommentsScreen::RenderCaption() const {
  // The time is at most kCaptionSeconds while the caption shows, so this is not negative. At 0.25
  // s and at 1.75 s it is 0.25, an alpha of 0.5; from 0.5 s to 1.5 s the quotient is 1 or more.
  const float fromNearerEnd = std::min(m_captionTime, kCaptionSeconds - m_captionTime);
  const uint32_t colour = WithAlpha(WHITE, fromNearerEnd / kCaptionFadeSeconds);
  qorGlColor(colour);
  RenderBox(kCaptionBox.x, kCaptionBox.y, kCaptionBox.w, kCaptionBox.h, false);
  Language::PrintText(kCaptionText.x, kCaptionText.y, 0, kCaptionText.w, kCaptionText.h,
                      kJudgeNames[JudgeComments::currentJudge],
                      QorFont::Font(kCaptionFontSize, colour), QorFont::kCentred);
  qorGlColor(WHITE);
}

}  // namespace Frontend
