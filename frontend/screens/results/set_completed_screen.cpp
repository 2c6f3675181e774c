/*
 * Records a won set, plays the trophy video with its congratulations, and leaves when the player
 * presses the button. OnEnter does the unlocking and keeps the outcome in members, which the
 * message functions read on every Render. Update starts the video once the incoming transition has
 * stopped playing, then waits out a shortest stay before it takes the button. A press may raise a
 * question about saving, and the departure begins on a later update.
 */
#include "frontend/screens/results/set_completed_screen.h"

#include "engine/debug/assert.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/save_result.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"

namespace Frontend {
namespace {

constexpr float kShortestStaySeconds = 3.0f;
// Counted in updates, not seconds: 150 updates are 2.5 seconds at 60 a second.
constexpr int kVoiceOverFrame = 150;

constexpr int kMessageSize = 256;
constexpr float kMessageWidth = 0.8f;
constexpr float kHeadlineY = 0.05f;
constexpr float kHeadlineSize = 50.0f;
constexpr float kDetailY = 0.5f;
constexpr float kDetailSize = 35.0f;

// Shared by the whole file and not held by the screen, so OnEnter has to clear it for the voice to
// be heard on the next visit.
bool mVOplayed = false;

void PrintMessage(float y, float size, const char* text) {
  QorFont::PrintCentred(0.5f, y, kMessageWidth, text, QorFont::Font(size));
}

}  // namespace

SetCompletedScreen::SetCompletedScreen(Frontend& fe)
    : Screen(fe), m_data(fe.m_data), m_gameIn(fe.m_gameData.m_input), m_departure(fe) {}

// Each difficulty has its own record of completed and unlocked pairs; this picks the one for the
// difficulty just played.
ProfileUnlocks& SetCompletedScreen::Unlocks() const {
  return m_fe.m_profile.Unlocks(m_gameIn.m_professional);
}

int SetCompletedScreen::Trophy() const { return Background().GetTrophyVideo(); }

void SetCompletedScreen::OnEnter() {
  m_departure.Reset();
  m_leaveRequested = false;
  m_timer = 0.0f;
  RecordCompletion();

  DanceSound::playParameter(DanceSound::Crowd_HiScore, "time", 1.0f);
  m_trophyStarted = false;
  ScreenSlot::enableTransitionSounds();
  m_voFrames = 0;
  mVOplayed = false;
  Background().LoadBackGround();
}

void SetCompletedScreen::RecordCompletion() {
  // Cleared before the checks below, so that an early return leaves nothing from an earlier visit
  // for the messages to show.
  m_firstCompletion = false;
  m_unlockedPair = nullptr;
  m_unlockedForAmateurToo = false;
  if (!QOR_ASSERT_TEXT(m_gameIn.m_song, "m_gameIn.Song()")) return;
  const PairData* pair = m_data.m_pairSongs.PairFor(*m_gameIn.m_song);
  if (!QOR_ASSERT(pair)) return;

  // Must be read before the pair is marked, or it would be false every time and nothing would be
  // unlocked.
  m_firstCompletion = !Unlocks().PairCompleted(*pair);
  Unlocks().MarkPairCompleted(*pair);
  if (m_firstCompletion) m_unlockedPair = UnlockAnother(Unlocks(), m_data.m_pairs);

  ProfileUnlocks& amateur = m_fe.m_profile.m_amateur;
  // A pair won at professional level is opened to amateurs too. If the amateur record already has
  // it, the flag stays false and the message names the professional level alone.
  if (m_unlockedPair && m_gameIn.m_professional && !amateur.PairUnlocked(*m_unlockedPair)) {
    amateur.UnlockPair(*m_unlockedPair);
    m_unlockedForAmateurToo = true;
  }
}

bool SetCompletedScreen::CompletedThisGo() const {
  // EverybodyCompleted stays true when an old set is won again, so the first-completion test
  // limits the message to the win that finished the list.
  return m_firstCompletion && EverybodyCompleted(Unlocks(), m_data.m_pairs);
}

void SetCompletedScreen::OnExit() {
  DanceVideo::Pause(Trophy());
  DanceVideo::ReleaseTextureSlot(Trophy());
}

void SetCompletedScreen::Update(ScreenSlot* slot) {
  // Set by UpdatePrompt on an earlier update. Clearing it first makes the departure start once,
  // and the video stops as the fade begins.
  if (m_leaveRequested) {
    m_leaveRequested = false;
    m_departure.Start(m_next);
    DanceVideo::Pause(Trophy());
  }
  if (m_departure.IsLeaving()) {
    m_departure.SnapWhenBlack(slot);
    return;
  }

  const TransitionScreen& transition = m_fe.GetTransition();
  // The two tests differ on purpose of order: the trophy starts when the transition stops playing,
  // StartTrophy then ends the transition, and the prompt waits until it no longer counts as
  // started.
  if (!m_trophyStarted && !transition.IsPlaying()) StartTrophy();
  if (m_trophyStarted && !transition.IsStarted()) UpdatePrompt();
  DanceVideo::Update(Trophy());
  UpdateVoiceOver();
}

void SetCompletedScreen::StartTrophy() {
  // OnExit gives this texture slot back.
  DanceVideo::ClaimTextureSlot(Trophy());
  DanceVideo::Play(Trophy(), /*loop=*/1);
  m_trophyStarted = true;
  m_fe.GetTransition().EndTransition();
  MusicManager::unpause();
}

void SetCompletedScreen::UpdatePrompt() {
  // Time is added only after the transition is over, so the three seconds are counted from then; a
  // press before they are up is ignored.
  m_timer += GetPrevFrameTime();
  if (m_timer <= kShortestStaySeconds) return;
  if (!m_fe.GetController(0)->IsPressed(qorIO::Pad::kButtonA)) return;

  const Profile& profile = m_fe.m_profile;
  if (profile.m_saveEnabled) {
    // The mask picks out one kind of unsaved change, so the question mentions a score only when
    // there is a new one.
    const bool newScore = profile.m_unsavedChanges & Profile::kNewHighScore;
    const int question = newScore ? Strings::kAskSaveProgressAndScore : Strings::kAskSaveProgress;
    m_fe.m_alerts->Activate(Language::GetString(question), Strings::kYes, Strings::kNo,
                            SaveProfileIfAccepted, this);
    // The question goes to controller 0, the one whose button was read above.
    m_fe.m_alerts->SetController(0);
  }
  // The question freezes this layer, so the screen leaves only once it has been answered.
  m_leaveRequested = true;
}

void SetCompletedScreen::UpdateVoiceOver() {
  // The counter is compared before it grows: updates 1 to 150 see 0 to 149 and return, and update
  // 151 sees 150 and plays the voice. After that the flag stops the counting as well.
  if (mVOplayed || m_voFrames++ < kVoiceOverFrame) return;
  DanceSound::play(DanceSound::VO_Trophy);
  mVOplayed = true;
}

void SetCompletedScreen::Render() {
  // Drawn first, so that the text lies over the video.
  RenderTrophy();
  Screen::Render();
  if (m_timer > kShortestStaySeconds) RenderSelect(Strings::kContinue);
  RenderCongratulations();
}

void SetCompletedScreen::RenderTrophy() const {
  DanceVideo::Render(Trophy(), 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
}

void SetCompletedScreen::RenderCongratulations() const {
  // One buffer serves both messages, so each is printed before the next is written.
  char text[kMessageSize];
  SprintfMessage1(text);
  PrintMessage(kHeadlineY, kHeadlineSize, text);
  SprintfMessage2(text);
  PrintMessage(kDetailY, kDetailSize, text);
}

void SetCompletedScreen::SprintfMessage1(std::span<char> text) const {
  CopyText(text, Language::GetString(m_gameIn.m_professional ? Strings::kProfessionalChampions
                                                             : Strings::kAmateurChampions));
}

void SetCompletedScreen::SprintfMessage2(std::span<char> text) const {
  // SprintfCompletedMessage may return without writing, and the text is printed regardless, so it
  // has to start out empty. The span must hold at least one character.
  text[0] = '\0';
  if (m_unlockedPair) {
    SprintfUnlockMessage(text);
  } else {
    SprintfCompletedMessage(text);
  }
}

void SetCompletedScreen::SprintfUnlockMessage(std::span<char> text) const {
  if (!QOR_ASSERT(m_unlockedPair)) return;
  FormatText(text, "%s %s %s %s %s.", Language::GetString(Strings::kYouHaveUnlocked),
             m_unlockedPair->m_celeb->m_fullName, Language::GetString(Strings::kAnd),
             m_unlockedPair->m_pro->m_fullName, GetDifficultyString());
}

void SetCompletedScreen::SprintfCompletedMessage(std::span<char> text) const {
  // Leaves the text empty for a repeated win, or while other pairs are still to be completed.
  if (!CompletedThisGo()) return;
  CopyText(text, Language::GetString(m_gameIn.m_professional ? Strings::kAllProfessionalSetsWon
                                                             : Strings::kAllAmateurSetsWon));
}

const char* SetCompletedScreen::GetDifficultyString() const {
  if (!m_gameIn.m_professional) return Language::GetString(Strings::kAtAmateurLevel);
  return Language::GetString(m_unlockedForAmateurToo ? Strings::kAtBothLevels
                                                     : Strings::kAtProfessionalLevel);
}

}  // namespace Frontend
