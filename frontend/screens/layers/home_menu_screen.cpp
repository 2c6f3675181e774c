/*
 * Lays the console's HOME Menu over the game and silences the game meanwhile. The files are loaded
 * once, in the constructor; OnEnter creates the menu from them and OnExit deletes it. An open
 * request makes Update call Open, after which UpdateMenu feeds the remotes to the menu until a
 * selection ends it. The sound goes from kIdle through kFadingOut, kFadedOut and kFadingIn back to
 * kIdle, and the media are paused on reaching kFadedOut.
 */
#include "frontend/screens/layers/home_menu_screen.h"

#include <utility>

#include "engine/app/frame.h"
#include "engine/app/reset.h"
#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/input/pad_manager.h"
#include "engine/io/loader.h"
#include "engine/memory/heaps.h"
#include "engine/particles/particle_manager.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/layers/movie_screen.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/game_video.h"

namespace Frontend {
namespace {

// The work and sound memory take 643,072 of these 2,097,152 bytes, which leaves at most 1,454,080
// for the files.
constexpr uint32_t kHeapSize = 0x200000;
constexpr uint32_t kWorkMemorySize = 0x80000;
constexpr uint32_t kSoundMemorySize = 0x1D000;

constexpr float kFadeSeconds = 0.3f;
// The fade-out is cut short, so that all is quiet by the time the menu has opened.
constexpr float kCutOffSeconds = 0.25f;

constexpr float kLayoutDepth = 500.0f;

struct Layout {
  SCLanguage region;
  const char* file;
};

// Region and file are chosen together so that they agree; a language other than French or Spanish
// gets the English pair.
Layout ChooseLayout() {
  switch (SCGetLanguage()) {
    case kSCFrench:
      return {kSCFrench, "homemenu_wii/homeBtn_FRA.arc"};
    case kSCSpanish:
      return {kSCSpanish, "homemenu_wii/homeBtn_SPA.arc"};
    default:
      return {kSCEnglish, "homemenu_wii/homeBtn_ENG.arc"};
  }
}

// LoadMenu keeps pointers into this memory, so it has to outlive the temporary Loader.
std::span<char> ReadFile(const char* name) { return qorIO::Loader(name).ReadAll(); }

HBMRemote DescribeRemote(const qorIO::Pad& pad) {
  // Without a remote the entry stays empty, and the sample, which is read through below, is not
  // touched.
  if (!pad.IsConnected()) return {};
  const KPADStatus* sample = pad.GetPadData();
  return {sample, sample->pos, sample->devType};
}

}  // namespace

HomeMenuScreen::HomeMenuScreen(Frontend& fe) : Screen(fe) {
  LoadMenu();
  m_bLoaded = true;
}

void HomeMenuScreen::LoadMenu() {
  // Declared before the push, so that the caller's heap is active again when this function ends.
  const qorMem::ScopedActiveHeap restore;
  qorMem::PushHeap("HomeMenu", kHeapSize, qorMem::MEM1);

  const Layout layout = ChooseLayout();
  m_HBMInfo.region = layout.region;
  const std::span<char> sheet = ReadFile(layout.file);
  m_HBMInfo.layoutBuf = sheet.data();
  m_HBMInfo.layoutBufSize = static_cast<uint32_t>(sheet.size());
  m_HBMInfo.spkSeBuf = ReadFile("homemenu_wii/SpeakerSe.arc").data();
  m_HBMInfo.msgBuf = ReadFile("homemenu_wii/home.csv").data();
  const std::span<char> config = ReadFile("homemenu_wii/config.txt");
  m_HBMInfo.configBuf = config.data();
  m_HBMInfo.configBufSize = static_cast<uint32_t>(config.size());
  m_pSoundFile = ReadFile("homemenu_wii/HomeButtonSe.brsar").data();
  m_HBMInfo.mem = qorMem::Allocate(__FILE_NAME__, __LINE__, kWorkMemorySize);
  m_HBMInfo.memSize = kWorkMemorySize;
  m_pSoundMemory = qorMem::Allocate(__FILE_NAME__, __LINE__, kSoundMemorySize);
  m_HBMInfo.frameDelta = 1.0f;
  m_HBMInfo.adjust = {1.0f, 1.0f};

  QOR_ASSERT(m_HBMInfo.layoutBuf);
  QOR_ASSERT(m_HBMInfo.spkSeBuf);
  QOR_ASSERT(m_HBMInfo.msgBuf);
  QOR_ASSERT(m_HBMInfo.configBuf);
  QOR_ASSERT(m_pSoundFile);
  QOR_ASSERT(m_HBMInfo.mem);
}

void HomeMenuScreen::OnEnter() {
  Screen::OnEnter();
  HBMCreate(&m_HBMInfo);
  HBMSetAdjustFlag(false);
  HBMCreateMemorySound(m_pSoundFile, m_pSoundMemory, kSoundMemorySize);
}

void HomeMenuScreen::OnExit() {
  // The reverse of OnEnter: the sound goes before the menu it belongs to.
  HBMDeleteSound();
  HBMDelete();
  Screen::OnExit();
}

void HomeMenuScreen::Update(ScreenSlot* /*slot*/) {
  // Before Open, so a fade begun in this frame starts counting in the next. The menu itself gets
  // its first update in the frame that opens it.
  UpdateFade();
  if (m_bOpenRequest) Open();
  if (m_bShown) UpdateMenu();
}

void HomeMenuScreen::UpdateFade() {
  // Nothing moves in kIdle or kFadedOut. A user volume changed while all is silent is picked up by
  // the first step of the fade in.
  if (m_fadeState != kFadingIn && m_fadeState != kFadingOut) return;
  FollowUserVolume();
  m_fFadeTimer += GetPrevFrameTime();
  const float progress = m_fFadeTimer / kFadeSeconds;

  if (m_fadeState == kFadingIn) {
    if (m_fFadeTimer >= kFadeSeconds) m_fadeState = kIdle;
    // Exactly 1 at the end, because a long last frame can take progress past it: 0.33 s would give
    // 1.1.
    ScaleVolumes(m_fadeState == kIdle ? 1.0f : progress);
  } else if (m_fFadeTimer < kCutOffSeconds) {
    // At 0.15 s the scale is 0.5. Just before the cut-off it is about 0.17, and from there it
    // drops to 0.
    ScaleVolumes(1.0f - progress);
  } else {
    m_fadeState = kFadedOut;
    PauseMedia();
    ScaleVolumes(0.0f);
  }
}

// The save service works on behind the menu, and a profile that it loads brings its own volume.
void HomeMenuScreen::FollowUserVolume() {
  if (DanceSound::getUserVolume() == m_fUserVolume) return;
  // The volumes noted in Open are replaced, or the fade in would bring back the old profile's
  // level.
  m_fMusicVolume = m_fSoundVolume = m_fVideoVolume = m_fUserVolume = DanceSound::getUserVolume();
}

void HomeMenuScreen::ScaleVolumes(float scale) const {
  MusicManager::setMusicVolume(m_fMusicVolume * scale);
  DanceSound::setGlobalVolume(m_fSoundVolume * scale);
  DanceSound::setOvarSoundVolume(m_fSoundVolume * scale);
  MessageBox::SetVideoVolume(m_fVideoVolume * scale);
}

void HomeMenuScreen::Open() {
  HBMInit();
  m_bShown = true;
  m_savedPointerState = PointerGetState();
  PointerSetState(kPointerHomeMenu);
  // While the sound is still coming back, the volumes from the last opening are the true ones.
  if (m_fadeState == kIdle) {
    m_fMusicVolume = MusicManager::getMusicVolume();
    m_fSoundVolume = DanceSound::getGlobalVolume();
    m_fVideoVolume = MessageBox::GetVideoVolume();
    m_fUserVolume = DanceSound::getUserVolume();
  }
  m_fadeState = kFadingOut;
  m_fFadeTimer = 0.0f;
  m_bOpenRequest = false;
  // Keeps the earlier value, so that particles already paused stay paused after the menu closes.
  m_bParticlesWerePaused = std::exchange(qorParticleMgr::m_bPaused, true);
}

void HomeMenuScreen::UpdateMenu() {
  // Goes over all the channels, including those from Frontend::MAX_CONTROLLERS up, which
  // ReturnToGame disconnects.
  for (int channel = 0; channel < kWPADChannels; ++channel) {
    m_controllers.remotes[channel] = DescribeRemote(*qorIO::PadManager::GetPad(channel));
  }
  const HBMSelection selection = HBMCalc(&m_controllers);
  if (selection != kHBMStillOpen) {
    m_bShown = false;
    if (selection == kHBMSystemMenu) glmrReset(kResetSystemMenu);
    if (selection == kHBMReset) glmrReset(kResetRestart);
    ReturnToGame();
  }
  // Also runs in the frame that closes the menu.
  HBMUpdateSound();
}

void HomeMenuScreen::ReturnToGame() {
  for (int channel = 0; channel < kWPADChannels; ++channel) {
    WPADControlSpeaker(channel, false, nullptr);
  }
  PointerSetState(m_savedPointerState);
  for (int channel = Frontend::MAX_CONTROLLERS; channel < kWPADChannels; ++channel) {
    WPADDisconnect(channel);
  }
  // If the menu closes before the fade out is complete, nothing has been paused yet, and the flags
  // that ResumeMedia reads would be those of an earlier opening.
  if (m_fadeState == kFadedOut) ResumeMedia();
  m_fadeState = kFadingIn;
  m_fFadeTimer = 0.0f;
  if (!m_bParticlesWerePaused) qorParticleMgr::m_bPaused = false;
}

void HomeMenuScreen::PauseMedia() {
  // Each flag notes what this call stops itself. A video that was already paused gets false here
  // and is left paused by ResumeMedia.
  m_bPausedGameVideo = !GameVideo::IsPaused();
  if (m_bPausedGameVideo) GameVideo::Pause(true);

  MovieScreen* background = m_fe.m_screenSystem.GetBackgroundMovie();
  m_bStoppedBackground = background && background->IsPlaying();
  if (m_bStoppedBackground) background->PlayMovie(false);

  m_bPausedTrainingVideo = !GameVideo::IsTrainingRoomPaused();
  if (m_bPausedTrainingVideo) GameVideo::PauseTrainingRoom(true);

  DanceSound::setPausedAllSounds(true);
  // Has to be read before the pause, which would otherwise be taken for the game's own and leave
  // the music off.
  m_bMusicWasPaused = MusicManager::isPaused();
  MusicManager::pause();
}

void HomeMenuScreen::ResumeMedia() {
  if (m_bPausedGameVideo) GameVideo::Pause(false);
  // Needs no null check of its own, as the flag is set when there was a background movie playing.
  if (m_bStoppedBackground) m_fe.m_screenSystem.GetBackgroundMovie()->PlayMovie(true);
  if (m_bPausedTrainingVideo) GameVideo::PauseTrainingRoom(false);
  DanceSound::setPausedAllSounds(false);
  if (!m_bMusicWasPaused) MusicManager::unpause();
}

void HomeMenuScreen::Render() {
  if (!m_bShown) return;
  const ScopedBlendMode blend;
  // The menu needs its own centred projection, with x and y running from minus to plus half its
  // size. The matrix mode is kept here and restored after drawing, and SetOrtho then brings back
  // the projection for the other screens.
  const int mode = qorGlGetMatrixMode();
  qorGlMatrixMode(MatrixMode::kProjection);
  qorGlLoadIdentity();
  qorGlOrtho(-kHBMHalfWidth, kHBMHalfWidth, -kHBMHalfHeight, kHBMHalfHeight, 0.0f, kLayoutDepth);
  qorGlUpdateMatrix();
  HBMDraw();
  qorGlLoadIdentity();
  qorGlMatrixMode(mode);
  SetOrtho();
}

}  // namespace Frontend
