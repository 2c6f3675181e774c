// The life of a dance: its beginning, the order of one frame, and its end.
#include "game/dance/dance_manager.h"

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"
#include "engine/particles/simple_emitter.h"
#include "engine/time/timer.h"
#include "game/dance/video_time.h"
#include "game/display/flair_trails.h"
#include "game/display/special_effects.h"
#include "media/sound/crowd_manager.h"
#include "media/video/game_video.h"

namespace GLMRGame {
namespace {

// Used for a player whose chart name was never set.
constexpr const char* kDefaultChart = "test/Midi/ChaCha01.mid";

// In judged steps: before the first cut-away, and from the end of one to the next.
constexpr int kFirstCutAwayAfter = 10;
constexpr int kMinCutAwayGap = 5;
constexpr int kCutAwayGapSpread = 10;

constexpr float kEndlessTrack = 1e7f;

constexpr float kMinTagTime = -1.0f;
constexpr float kMaxTagTime = 10.0f;

}  // namespace

void DanceManager::Init() {
  m_pMidi = new GLMRMidi::Midi;
  for (GLMRDance*& chart : m_Dance) chart = new GLMRDance;
  m_pFlairManager = new FlairEmmiterManager(m_Dance);
  m_SEMan = new SpecialEffectsManager;
  InitWaveData();
  for (auto& scores : m_ScoreManager) scores.SetEffectsManager(m_SEMan);
  for (GestureRecogniser& recogniser : m_Recogniser) recogniser.Create(&ms_GestureDatabase);
}

// Everything Init allocates is tested here, so one failed allocation is enough to stop the whole
// dance.
bool DanceManager::IsComplete() const {
  return m_pMidi && m_Dance[kPlayerOne] && m_Dance[kPlayerTwo] && m_pFlairManager && m_SEMan;
}

void DanceManager::SetController(int playerId, qorIO::Pad* pad) {
  if (QOR_ASSERT(playerId >= 0 && playerId < MAX_PLAYERS)) m_Pads[playerId] = pad;
}

void DanceManager::SetPlayerSex(int playerId, Sex sex) {
  if (QOR_ASSERT(playerId >= 0 && playerId < MAX_PLAYERS)) m_Sex[playerId] = sex;
}

// The setters must have run by now: the recognisers take their pads here, and the charts and the
// video are opened by name.
void DanceManager::Enter() {
  RewindState();
  // This has to follow RewindState, which clears m_bFinished. An incomplete dance is marked as
  // finished before any of its objects is touched.
  m_bFinished = !QOR_ASSERT(IsComplete());
  if (m_bFinished) return;

  m_fTagTime = gPlayerTagDisplayTime;
  m_bShowTags = false;
  m_fTagAlpha = 0.0f;
  qorSimpleEmitter::SetSpawnModifier(1.0f);
  for (Players player : ActivePlayers()) {
    m_Dance[player]->Init();
    m_Recogniser[player].SetPad(m_Pads[player]);
  }

  ParseSongData();
  CrowdManager::muteCrowd(false);
  GameVideo::Start(m_VideoFilename);
  m_stepSequenceStart = m_fStepStartTime;
  ResetHud();
  // Set last, so Current gives out this dance only once its charts are loaded.
  ms_pCurrent = this;
}

void DanceManager::Reset() {
  if (!IsComplete()) return;
  InitWaveData();
  CrowdManager::endDance();
  KillAllEmitters();
  m_SEMan->KillAll();
  for (GLMRDance* chart : m_Dance) chart->Reset();
  RewindState();
  for (Players player : ActivePlayers()) ResetScoreManager(player);
  CrowdManager::muteCrowd(false);
}

void DanceManager::RewindState() {
  m_fClock = m_fLastClock = 0.0f;
  m_fClockStep = kNominalClockStep;
  m_iTempoIndex = 0;
  m_fBeatPhase = m_fBeatStart = m_fHudPulse = 0.0f;
  m_fGestureMeter = {};
  m_fGestureGrace = {};
  m_bGestureActive = {};
  m_trackEndTime = kEndlessTrack;
  m_bCutAwayPending = false;
  m_iCutAwayThreshold = kFirstCutAwayAfter;
  m_bFinished = false;
  gStepUpdated = false;
  // Held steps are copies that refer to notes by index. Left over from an earlier run, they could
  // mark notes of the restarted chart as released.
  ClearHoldData();
}

// The players' charts go through the one m_pMidi in turn. Each score manager is reset straight
// after its own chart is read, because it needs that chart's counts of notes, flairs and links.
void DanceManager::ParseSongData() {
  for (Players player : ActivePlayers()) {
    const char* name = m_MidiFilename[player];
    m_Dance[player]->GetStepDataFromMidi(name ? name : kDefaultChart, m_pMidi);
    ResetScoreManager(player);
  }
}

void DanceManager::ResetScoreManager(int player) {
  GLMRScoreManager::ScoreManager& scores = m_ScoreManager[player];
  scores.SetHeldStarEmitterPos(m_ScoreLayout[player].emitters);
  scores.SetPropPositions(m_ScoreLayout[player].props);
  scores.SetScorePos(m_ScoreLayout[player].score);
  scores.SetupBSplines(player);
  const GLMRDance& chart = *m_Dance[player];
  scores.Init(chart.m_nNotes, chart.m_nFlairs, chart.m_nLinks);
}

void DanceManager::Update() {
  if (!IsComplete()) return;
  const float videoTime = GetVideoTime();
  // Until the video reaches the start time the clock is not advanced, so the charts wait at their
  // beginning while the display and the effects already run.
  const bool started = videoTime >= m_fStepStartTime;

  UpdateHud();
  if (started) {
    UpdateTags();
    UpdateClock(videoTime);
  }
  m_fLastClock = m_fClock;
  UpdateCutAways();

  // The recognisers go first because UpdateGesture, called from UpdateDanceSteps, asks them what
  // is happening in this frame.
  for (Players player : ActivePlayers()) m_Recogniser[player].Update(GetPrevFrameTime());
  UpdateDanceSteps();
  UpdateMetronome();
  UpdateHUDPulse(started);
  // Misses are judged before the pads are read, but against the same clock and the same window
  // edge, so a step already counted as missed was out of a press's reach anyway.
  UpdatePadInput();
  for (Players player : ActivePlayers()) m_ScoreManager[player].Update();

  m_pFlairManager->Update();
  m_SEMan->Update();
  GameVideo::Update();
  if (GameVideo::IsVideoFinished()) {
    m_bFinished = true;
    PayOutStars();
  }
}

void DanceManager::UpdateTags() {
  const float step = VideoFrameDuration();
  // Tags are for two players only. Once the timer has run down to zero the same alpha that rose
  // falls again, by one video frame's duration per update, so a full fade takes a second's worth
  // of frames.
  const bool showing = NumPlayers() == MAX_PLAYERS && m_fTagTime > 0.0f;
  if (showing) {
    m_bShowTags = true;
    m_fTagTime = std::clamp(m_fTagTime - step, kMinTagTime, kMaxTagTime);
  }
  m_fTagAlpha = std::clamp(m_fTagAlpha + (showing ? step : -step), 0.0f, 1.0f);
}

void DanceManager::UpdateCutAways() {
  const GLMRScoreManager::ScoreManager& scores = m_ScoreManager[kPlayerOne];
  if (!GameVideo::AddJudgeCutAway()) {
    // The threshold is drawn again on each frame that AddJudgeCutAway returns false, so the gap
    // counts from the last such frame. With 20 steps judged and a remainder of 3 it becomes 28,
    // and the 29th judged step asks for the cut-away.
    m_iCutAwayThreshold = scores.m_nJudged + kMinCutAwayGap + OSRand() % kCutAwayGapSpread;
  } else if (NumPlayers() == 1 && scores.m_nJudged > m_iCutAwayThreshold) {
    m_bCutAwayPending = true;
  }
  // The request is cleared as it is read, so it gives one insert only.
  if (std::exchange(m_bCutAwayPending, false)) GameVideo::ErrorInsert(scores.GetLastSampleScore());
}

void DanceManager::PayOutStars() {
  for (auto& scores : m_ScoreManager) scores.PayOutStars();
}

void DanceManager::Exit() {
  CrowdManager::endDance();
  // After a failed Init some of these pointers may be null, and KillAllEmitters does not check
  // them itself.
  if (IsComplete()) {
    KillAllEmitters();
    m_SEMan->KillAll();
  }
  GameVideo::End();

  // They are about to go with the dance's heap.
  m_Dance = {};
  // From here on IsComplete is false, so a late Update or Reset returns at once.
  m_SEMan = nullptr;
  ms_pCurrent = nullptr;
}

void DanceManager::KillAllEmitters() {
  m_pFlairManager->KillAllFlairEmitters();
  for (auto& scores : m_ScoreManager) scores.KillAllEmitters();
}

}  // namespace GLMRGame
