/*
 * Creates the one frontend object and forwards the frame loop's calls to it. Load has to run
 * first, since the other free functions use g_FE without testing it. Each frame updates the
 * screens and then the music.
 */
#include "frontend/frontend.h"

#include "engine/debug/assert.h"
#include "engine/input/pad_manager.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

// Hook for particles that follow the frontend's update; there are none.
void TarnelParticles() {}

}  // namespace

Frontend* g_FE = nullptr;

// The textures, game data and profile are handed m_data, so it must stay declared before them.
Frontend::Frontend()
    : m_textures(m_data), m_gameData(m_data), m_screenSystem(*this), m_profile(m_data) {}

void Frontend::Init() { MusicManager::init(); }

void Frontend::Load() {
  m_textures.Load();
  MusicManager::loadMusic();
  MusicManager::pause();
}

void Frontend::Update() {
  m_screenSystem.Update();
  MusicManager::update();
  TarnelParticles();
}

void Frontend::Render() { m_screenSystem.Render(); }

qorIO::Pad* Frontend::GetController(int player) const { return qorIO::PadManager::GetPad(player); }

void Frontend::SetController(int playerId, qorIO::Pad* pad) {
  if (QOR_ASSERT(playerId >= 0 && playerId < MAX_CONTROLLERS)) m_controllers[playerId] = pad;
}

void Load() {
  // The pointer is set before the object's own Init and Load, so code they call can already use
  // it, but code run by the constructor cannot.
  g_FE = new Frontend;
  g_FE->Init();
  g_FE->Load();
}

void Init() {
  constexpr int kFirstConnected = -1;
  g_FE->SetController(0, qorIO::PadManager::GetPad(kFirstConnected));
}

void Update() { g_FE->Update(); }

void Render() { g_FE->Render(); }

void SetGameInputSongFromSinglePlayer(Frontend& fe) {
  SetGameInputSongFromSinglePlayer(fe.m_gameData.m_input, fe.m_volatileData.m_singlePlayer);
}

}  // namespace Frontend
