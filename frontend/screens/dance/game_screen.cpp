/*
 * Takes a dance from a dark screen through loading and play to its results. OnEnter starts a
 * countdown, and the update that ends it builds the dance manager. From then on Update and Render
 * drive the manager until it reports that it has finished, and OnExit copies the results out
 * before it tears everything down. The countdown and m_dm together tell the stage: after loading,
 * a null m_dm means that the heap could not be had, and this counts as finished.
 */
#include "frontend/screens/dance/game_screen.h"

#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "engine/memory/heaps.h"
#include "engine/script/config.h"
#include "engine/script/lua_wrapper.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"
#include "frontend/colours.h"
#include "frontend/data/dance_exchange.h"
#include "frontend/data/pause_lock.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "game/dance/dance_manager.h"
#include "game/training/training_room.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"
#include "media/video/game_video.h"

namespace Frontend {
namespace {

constexpr const char* kHeapName = "game";
constexpr uint32_t kHeapSize = 0x99999;

// The screen is entered in the dark, so all but an instant of its own fade is skipped.
constexpr float kFadeSeconds = 1.0f;
constexpr float kLoadCountdown = 0.001f;
constexpr float kMusicFadeSeconds = 1.0f;

// Where the lines of the debug overlays start.
constexpr qorMath::vector3 kVideoTimeAt{0.745f, 0.075f};
constexpr qorMath::vector3 kStepTimeAt{0.7f, 0.125f};
constexpr qorMath::vector3 kVideoNameAt{0.05f, 0.075f};
constexpr qorMath::vector3 kChartNameAt{0.05f, 0.125f};

// The format must hold exactly one conversion, and it must suit the type of the value.
template <class Value>
void PrintOverlay(const qorMath::vector3& at, const char* format, Value value) {
  constexpr float kFontSize = 20.0f;
  char text[256];
  FormatText(text, format, value);
  QorFont::PrintText(at.x, at.y, 0.0f, 1.0f, 1.0f, text, QorFont::Font(kFontSize),
                     QorFont::kAlignLeft);
}

}  // namespace

GameScreen::GameScreen(Frontend& fe)
    : Screen(fe), m_GameInput(fe.m_gameData.m_input), m_Frontend(fe) {}

void GameScreen::OnEnter() {
  m_fDelay = 0.0f;
  m_fLoadCountdown = kLoadCountdown;
  PointerSetState(kPointerOff);
  // Held until UpdateLoading has built the dance.
  PauseLock::Lock();

  LuaWrapper config;
  ReadConfig(config);
  m_bShowTimers = config.GetBooleanGlobal("DanceVideoTimers");
  m_bShowFileNames = config.GetBooleanGlobal("FileNameDisplay");

  SetInDance(true);
  m_bTransitionStopped = false;
  ScreenSlot::disableTransitionSounds();
  MusicManager::unloadMusic();
}

void GameScreen::OnExit() {
  // Comes before the test of m_dm, so the flags are cleared even when no dance could be built.
  SetInDance(false);
  if (!QOR_ASSERT(m_dm)) return;

  GameOutput& output = m_Frontend.m_gameData.m_output;
  CopyGameOutput(output, *m_dm);
  // Taken from the output, so it has to follow CopyGameOutput.
  if (m_pTurnResult) *m_pTurnResult = output.m_scores[0];

  // There is no delete: the manager lives in the heap that is popped below, and its memory goes
  // with it. Exit and the copying of the results must therefore come before the pop.
  m_dm->Exit();
  m_dm = nullptr;
  TextureManager::SetState(m_uTextureState);
  qorMem::PopNamedHeap(kHeapName);
  qorMem::SetActiveHeap("main");
}

void GameScreen::SetInDance(bool inDance) {
  m_Frontend.m_gameData.m_status.m_inDance = inDance;
  m_Frontend.m_padRemoved->m_bInDance = inDance;
}

void GameScreen::InitDM() {
  // Noted before the dance loads anything, so that OnExit can return the texture manager to this
  // point.
  m_uTextureState = TextureManager::GetState();
  // On failure m_dm stays null, IsFinished becomes true after loading, and the other methods skip
  // the manager.
  if (!qorMem::PushHeap(kHeapName, kHeapSize, qorMem::MEM1)) return;

  if (m_GameInput.m_training) {
    m_dm = new TrainingRoom;
    TrainingRoom::setVideoVolume(DanceSound::getUserVolume());
  } else {
    m_dm = new GLMRGame::DanceManager;
  }
  m_dm->Init();
  // The input, the section and the controllers are all handed over between Init and Enter, so the
  // manager has them when it is entered.
  CopyGameInput(*m_dm, m_GameInput);
  CopySection();
  for (int i = 0; i < m_GameInput.m_players; ++i)
    m_dm->SetController(i, m_Frontend.GetController(i));
  m_dm->Enter();
}

void GameScreen::CopySection() {
  // The cast holds because InitDM chose the class by the same flag, so m_training must not change
  // while a manager exists.
  if (m_GameInput.m_training) CopyTrainingInput(*static_cast<TrainingRoom*>(m_dm), m_GameInput);
}

bool GameScreen::IsFinished() const { return !IsLoading() && (!m_dm || m_dm->m_bFinished); }

void GameScreen::NotifyPaused() {
  if (m_dm) m_dm->ReleaseAllSteps();
}

void GameScreen::Reset() {
  if (m_dm) m_dm->Reset();
}

void GameScreen::Start() {
  m_bHoldAfterFinish = false;
  if (!m_dm) return;
  // The watch on the Nunchuk ended with the last go.
  SetInDance(true);
  // m_GameInput refers to the frontend's own data, so a section or start time that was changed
  // since the last go is picked up here.
  CopySection();
  CopyGameStartTime(*m_dm, m_GameInput);
  m_dm->Start();
}

void GameScreen::PlayIntro() {
  if (m_dm) m_dm->PlayIntro();
}

void GameScreen::Update(ScreenSlot* /*slot*/) {
  if (IsLoading()) return UpdateLoading();

  StopTransition();
  if (IsFinished()) {
    UpdateFinishedDance();
  } else {
    UpdateDance();
  }
}

void GameScreen::UpdateLoading() {
  if (m_fDelay > 0.0f) {
    m_fDelay -= GetPrevFrameTime();
    return;
  }
  m_fLoadCountdown -= GetPrevFrameTime();
  DanceVideo::setGlobalVolume(m_fLoadCountdown / kFadeSeconds);
  // With no delay and a frame of 1/60 s, the first update already takes the countdown from 0.001
  // to below zero and goes on to build the dance.
  if (IsLoading()) return;

  StopTransition();
  {
    // The block limits the loading picture to the building of the dance, and it ends before
    // pausing is allowed again.
    const ScopedLoadingScreen loading(kLoadingGame);
    InitDM();
  }
  // Reached even when InitDM gave up, so the lock from OnEnter is lifted either way.
  PauseLock::Unlock();
  MusicManager::fadeIn(kMusicFadeSeconds);
}

// Only once: the next transition is the one that ends the dance.
void GameScreen::StopTransition() {
  if (m_bTransitionStopped) return;
  m_Frontend.GetTransition().StopTransition();
  m_bTransitionStopped = true;
}

void GameScreen::UpdateDance() {
  // The training room and the Home menu fade the soundtrack themselves.
  if (!m_GameInput.m_training && !m_Frontend.m_homeMenu->IsFadingSound()) {
    DanceVideo::setGlobalVolume(DanceSound::getUserVolume());
  }
  // No null test is needed, since a missing manager counts as finished and Update does not come
  // here.
  m_dm->Update();
}

void GameScreen::UpdateFinishedDance() {
  // The manager can be null here. HoldAfterFinish stops its music update, while the video below
  // goes on.
  if (m_dm && !m_bHoldAfterFinish) m_dm->UpdateMusic();
  GameVideo::Update();
  // Just the watch for removed pads ends here. The status flag stays set until OnExit, and Start
  // sets both again for another go.
  m_Frontend.m_padRemoved->m_bInDance = false;
}

void GameScreen::Render() {
  if (IsLoading()) return RenderFadeOut();
  if (!m_dm) return;

  m_dm->Render();
  if (m_dm->ShowContinue()) {
    Screen::Render();
    RenderSelect(Strings::kContinue);
  }
  if (m_bShowTimers) RenderGameTimer();
  if (m_bShowFileNames) RenderFileNames();
}

void GameScreen::RenderFadeOut() {
  Screen::Render();
  // The black grows denser as the countdown falls. Starting from 0.001 of a fade of 1 s, its alpha
  // is 0.999 from the first frame, so the screen looks black at once.
  FillScreen(WithAlpha(BLACK, 1.0f - m_fLoadCountdown / kFadeSeconds));
}

// Like RenderFileNames, this uses m_dm untested and relies on Render having returned early when
// there is none.
void GameScreen::RenderGameTimer() const {
  PrintOverlay(kVideoTimeAt, "Video Time: %.3f", m_dm->GetVideoTime());
  PrintOverlay(kStepTimeAt, "Step Data Time: %.3f", m_dm->GetStepDataTime());
}

void GameScreen::RenderFileNames() const {
  PrintOverlay(kVideoNameAt, "Video File: %s", m_dm->GetVideoFilename());
  PrintOverlay(kChartNameAt, "Midi File: %s", m_dm->GetMidiFilename(0));
}

}  // namespace Frontend
