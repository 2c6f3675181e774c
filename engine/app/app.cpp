/*
 * Runs start-up once, then alternates update and render without end. Start-up is ordered by need:
 * the heaps come first, then graphics, file access and controllers, and the loading screens start
 * before the long run of loads that they cover. Each pass of the loop deals with a pending reset,
 * moves the game forward, and then records and shows one frame.
 */
#include "engine/app/app.h"

#include "engine/app/frame.h"
#include "engine/app/mem_card.h"
#include "engine/app/pad_thread.h"
#include "engine/app/reset.h"
#include "engine/app/start_up.h"
#include "engine/gfx/qor_gl.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/pad_manager.h"
#include "engine/io/io.h"
#include "engine/particles/anim_tex.h"
#include "engine/particles/particle_manager.h"
#include "engine/save/save_service.h"
#include "engine/script/config.h"
#include "engine/text/game_fonts.h"
#include "engine/text/language.h"
#include "engine/time/profiler.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/loading/loading_manager.h"
#include "game/dance/dance_manager.h"
#include "media/sound/dance_sound.h"
#include "media/video/dance_video.h"

namespace {

// 0x947000 is 9,728,000, or 9500 times 1024.
constexpr unsigned long kSoundPoolSize = 0x947000;
constexpr uint32_t kUpdateColour = 0xFF0000FF;
constexpr uint32_t kRenderColour = 0x00FF00FF;

// Hooks for platforms that have driver modules and a command line. This console has neither.
void LoadIRXs() {}
// The constant false means that IO::Init gets false for both archive flags, whatever the arguments
// are.
bool FindOnCommandLine(const char* /*name*/, int /*argc*/, const char** /*argv*/) { return false; }

// From here on the loading thread draws, until the first screen of the flow takes over.
void StartLoadingScreens() {
  LoadingManager::Init();
  LoadingManager::AddScreen(kLoadingStrapReminder);
  LoadingManager::AddScreen(kLoadingBasic);
  LoadingManager::Start();
}

}  // namespace

void glmrMain(int argc, const char** argv) {
  WiiInit();
  glmrInit(argc, argv);
  for (;;) {
    glmrUpdate();
    glmrRender();
  }
}

void glmrInit(int argc, const char** argv) {
  InitMemory();
  InitGraphics();
  LoadIRXs();
  const bool loadArchive = FindOnCommandLine("-load_archive", argc, argv);
  const bool saveArchive = FindOnCommandLine("-save_archive", argc, argv);
  IO::Init(saveArchive, loadArchive);
  qorIO::PadManager::Init();
  TextureManager::Init();
  Frontend::PointerInit();
  Frontend::PointerSetState(Frontend::kPointerOff);
  // The thread calls PadManager::Update on every tick, so it is created only after
  // PadManager::Init. It starts well before Frontend::Load, and for that reason checks g_FE for
  // null.
  Frontend::CreatePadThread();
  StartLoadingScreens();

  LoadButtonGraphics();
  LoadConfig();
  InitProfiler();
  DanceSound::init(kSoundPoolSize);
  Language::Init();
  AnimTex::Init();
  DanceVideo::Init();
  MemCard::Init();
  Frontend::Load();
  Frontend::Init();
  qorParticleMgr::Init();
  GLMRGame::DanceManager::PreLoad();
  IO::EndLoadPhase();
}

void glmrUpdate() {
  // A pending request does not return from here. It is looked at between frames, when no display
  // list is open.
  HonourResetRequest();
  const ScopedProfilerSegment segment(kUpdateColour);
  TickTimer();
  const float dt = GetPrevFrameTime();
  qorMC::Update(dt);
  Frontend::Update();
  qorParticleMgr::Update(dt);
  DanceSound::update();
}

void glmrRender() {
  StartRender();
  {
    const ScopedProfilerSegment segment(kRenderColour);
    qorSetBlendmode(Blend::kAlpha);
    Frontend::Render();
  }
  {
    const ScopedProfilerSegment segment(kRenderColour);
    // Runs after the frontend has drawn but before EndRender closes the list, so anything it
    // records still belongs to this frame.
    DanceVideo::DoPendingTextureUpdates();
  }
  EndRender();
}
