// The two screens that pulse a line of text while something loads.

#include <cstdlib>
#include <iterator>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/screens/loading/loading_screens.h"
#include "platform/os.h"

using Frontend::g_FE;

namespace {

constexpr float kPromptSize = 32.0f;
constexpr float kBasicPromptY = 0.45f;
constexpr float kGamePromptY = 0.88f;
constexpr int kGamePromptLeastAlpha = 0x30;

// The picture that explains each training song, and the one about steps in general.
constexpr int g_TrainingSongIndecies[] = {7, 2, 0, 3, 4, 5, 1, 6};
constexpr int kStepsPicture = 7;

// The phase climbs from -1 to 1 once a second.
void AdvancePhase(float& phase, float dt) {
  // A step of 0.2 from 0.9 gives 1.1, which wraps to -0.9. The loop also copes with a long frame:
  // 0.5 + 3.2 = 3.7 needs two turns to reach -0.3.
  phase += 2.0f * dt;
  while (phase > 1.0f) phase -= 2.0f;
}

// Taking the absolute value turns the climbing phase into an even pulse, without a jump where 1
// wraps to -1. With a least alpha of 0x30 the range is 207: phase 0 gives 48, phase -0.5 gives 48
// + 103 = 151, and either end gives 255.
void PrintPulsing(const char* text, float y, float phase, int leastAlpha) {
  const auto range = static_cast<float>(0xFF - leastAlpha);
  const int alpha = leastAlpha + std::abs(static_cast<int>(range * phase));
  qorSetBlendmode(Blend::kAlpha);
  QorFont::PrintCentred(0.5f, y, 1.0f, text,
                        QorFont::Font(kPromptSize, WithAlphaByte(kOpaqueWhite, alpha)));
}

bool PressesA(int player) {
  const qorIO::Pad* pad = g_FE->GetController(player);
  return pad && pad->IsPressed(qorIO::Pad::kButtonA);
}

}  // namespace

void BasicLoadScreen::Update(float dt) { AdvancePhase(m_fPhase, dt); }

// This screen is up before the string table has been loaded.
void BasicLoadScreen::Render() {
  FillScreen(kOpaqueBlack);
  PrintPulsing("Loading", kBasicPromptY, m_fPhase, 0);
}

void GameLoadScreen::Init() {
  m_bConfirmed = m_bFinishRequested = false;
  m_fPhase = 0.0f;
  // The picture is drawn by lot here and not in Render, so it stays the same for the whole load.
  m_iPicture = OSRand() % Frontend::TextureSet::kNumLoadingScreens;
}

void GameLoadScreen::Update(float dt) {
  AdvancePhase(m_fPhase, dt);
  if (!QOR_ASSERT(g_FE)) return;
  const Frontend::GameInput& input = g_FE->m_gameData.m_input;
  const bool together = input.m_turn < 0 && input.m_players == 2;
  // Presses before the load has finished don't count. Once set, the confirmation holds until Init,
  // so the button needn't be held.
  if (m_bFinishRequested && (PressesA(0) || (together && PressesA(1)))) m_bConfirmed = true;
}

void GameLoadScreen::Render() {
  if (!QOR_ASSERT(g_FE)) return;
  qorGlColor(kOpaqueWhite);
  DrawTextureFullScreen(ScreenForSong());
  PrintPulsing(Language::GetString(Prompt()), kGamePromptY, m_fPhase, kGamePromptLeastAlpha);
}

// The random picture is the fallback. A training song takes its picture from the table, so index 1
// shows picture 2; training without a listed song shows the steps picture. An index beyond the
// table fails the assertion and keeps the random one.
TextureHandle GameLoadScreen::ScreenForSong() const {
  const Frontend::GameInput& input = g_FE->m_gameData.m_input;
  const int songIndex = input.m_song ? g_FE->m_data.m_trainingSongs.IndexOf(*input.m_song) : -1;

  int index = m_iPicture;
  if (songIndex < 0) {
    if (input.m_training) index = kStepsPicture;
  } else if (QOR_ASSERT_TEXT(songIndex < std::ssize(g_TrainingSongIndecies),
                             "songIndex>=0 && songIndex<=7")) {
    index = g_TrainingSongIndecies[songIndex];
  }
  return QOR_ASSERT(index >= 0) ? g_FE->m_textures.m_loadingScreens[index] : 0;
}

int GameLoadScreen::Prompt() const {
  if (!m_bFinishRequested) return Strings::kLoadingDance;
  switch (g_FE->m_gameData.m_input.m_turn) {
    case 0:
      return Strings::kPlayer1PressToDance;
    case 1:
      return Strings::kPlayer2PressToDance;
    default:
      return Strings::kPressToDance;
  }
}
