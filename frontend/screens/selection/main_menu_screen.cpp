/*
 * Shows the modes as parts of one picture, which the player points at with the first controller.
 * The constructor turns the outline of each part into edge lines, and each update tests the
 * pointer against them to set the menu's focus and index. A selection resets the game input, sets
 * its mode flags and swaps to the screen registered with SetTarget. While the demo video plays,
 * the menu is neither updated nor drawn. Items, windows, targets, highlights and the mode table
 * are all indexed by Mode and must keep the same order.
 */
#include "frontend/screens/selection/main_menu_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/drawing.h"
#include "engine/particles/particle_manager.h"
#include "engine/text/game_fonts.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/pointer.h"
#include "media/sound/music_manager.h"
#include "media/video/demo_video.h"

namespace Frontend {
namespace {

// The top-left corner of the picture.
constexpr float START_X = 0.04f;
// The pieces and the highlights are both placed from this corner, so the picture moves as a whole.
constexpr float START_Y = 0.3f;

// What differs from mode to mode on the screen: two string ids, and where the highlight lies
// relative to the picture's corner. For two players that is 0.04 + 0.27 = 0.31 across and 0.3 -
// 0.12 = 0.18 down.
struct ModeInfo {
  int name;
  int tagLine;
  vec2D highlightOffset;
};
constexpr ModeInfo kModes[MainMenuScreen::kNumModes] = {
    {Strings::kRegularGame, Strings::kTagRegularGame, {0.0f, 0.025f}},
    {Strings::kQuickPlay, Strings::kTagQuickPlay, {0.13f, -0.07f}},
    {Strings::kTwoPlayers, Strings::kTagTwoPlayers, {0.27f, -0.12f}},
    {Strings::kTrainingRoom, Strings::kTagTrainingRoom, {0.41f, -0.13f}},
    {Strings::kOptions, Strings::kTagOptions, {0.57f, -0.09f}},
};

// The pieces of the picture, measured in whole tiles.
constexpr float kTilePixels = 128.0f;
// Column, row, width and height, in the order of m_menuBlades. The entry {4, 1, 0.5, 0.5} lies 512
// pixels right of the corner and 128 below it, and is 64 pixels square.
constexpr Rect kTiles[TextureSet::kNumMenuBlades] = {
    {0, 0, 1, 1},     {1, 0, 1, 1},         {2, 0, 1, 1},       {3, 0, 1, 1},
    {0, 1, 1, 0.5},   {1, 1, 1, 1},         {2, 1, 1, 0.5},     {3, 1, 1, 0.5},
    {4, 1, 0.5, 0.5}, {0.5, 1.5, 0.5, 0.5}, {2, 1.5, 0.5, 0.5}, {4, 0, 0.5, 1},
};

constexpr float THROB_DURATION = 1.0f;
// The share of its opacity that the highlight loses at the faintest point of a throb.
constexpr float kThrobDepth = 0.4f;

constexpr vec2D kLogoCentre = {0.26f, 0.2f};
constexpr float kTextCentreX = 0.71f;
constexpr float kModeNameY = 0.13f;
constexpr float kTagLineY = 0.7f;
// The tag line wraps at this width; centred on 0.71, it takes up 0.51 to 0.91 of the screen.
constexpr float kTagLineWidth = 0.4f;
constexpr float kTagLineSize = 28.0f;

}  // namespace

MainMenuScreen::MainMenuScreen(Frontend& fe)
    : MenuScreen(fe),
      m_items{{fe.m_textures, kModes[kRegularGame].name},
              {fe.m_textures, kModes[kQuickPlay].name},
              {fe.m_textures, kModes[kTwoPlayers].name},
              {fe.m_textures, kModes[kTrainingRoom].name},
              {fe.m_textures, kModes[kOptions].name}},
      m_arrival(fe) {
  for (MenuItem& item : m_items) m_menu.Append(&item);
  m_menu.m_bVertical = false;
  m_menu.SetIndex(0);
  m_menu.MakeLoop();
  // The outlines do not change, so their edges are worked out once.
  for (int i = 0; i < kNumModes; ++i) CreatePlanesFromPoints(&m_windows[i], menuWindows[i]);
}

// Links both ways: the mode leads to the screen, and the screen's way back leads here. The screen
// must not be null, and a mode needs its target before it can be selected.
void MainMenuScreen::SetTarget(Mode mode, Screen* screen) {
  m_targets[mode] = screen;
  screen->SetBack(this);
}

// Stores each edge as a unit normal and its offset c. With y growing downward, the corners must
// run clockwise for the normals to point inwards: the edge from (0, 0) to (1, 0) gives the normal
// (0, 1) and c = 0, so (0.5, 0.5) scores 0.5 and is inside. Neighbouring corners must differ,
// because their distance is a divisor.
void MainMenuScreen::CreatePlanesFromPoints(mainMenuWindow* window, const vec2D* corners) {
  for (int k = 0; k < kWindowCorners; ++k) {
    const vec2D p = corners[k];
    // The modulo joins the last corner to the first and so closes the outline.
    const vec2D q = corners[(k + 1) % kWindowCorners];
    const float length = std::hypot(q.x - p.x, q.y - p.y);
    const float nx = -(q.y - p.y) / length;
    const float ny = (q.x - p.x) / length;
    window->edges[k] = {nx, ny, nx * p.x + ny * p.y};
  }
}

bool MainMenuScreen::TestAgainstLine(const plane2D& line, float x, float y) {
  // The signed distance from the edge; a point exactly on it counts as inside.
  return line.nx * x + line.ny * y - line.c >= 0.0f;
}

bool MainMenuScreen::TestInMenuWindow(const mainMenuWindow& window, float x, float y) {
  // Being inside every edge means being inside the window only if the outline is convex.
  return std::ranges::all_of(window.edges,
                             [&](const plane2D& edge) { return TestAgainstLine(edge, x, y); });
}

void MainMenuScreen::OnEnter() {
  m_arrival.Reset();
  MenuScreen::OnEnter();
  // Held while the screen comes in; Update lets the music go on once no transition is running.
  MusicManager::pause();
  PointerSetState(kPointerPlayer1);
  DemoVideo::Reset();
}

void MainMenuScreen::OnExit() {
  MenuScreen::OnExit();
  qorParticleMgr::KillAllOfType("sparkle");
}

void MainMenuScreen::Update(ScreenSlot* slot) {
  // Has to run before the early return, so that the arrival moves on during the transition too.
  m_arrival.Update();
  if (m_fe.GetTransition().IsStarted()) return;

  if (DemoVideo::InDemo()) {
    MusicManager::pause();
  } else {
    MusicManager::unpause();
    UpdateMenu(slot);
  }
  // Updated in both cases, outside the demo as well as during it.
  DemoVideo::Update();
}

void MainMenuScreen::UpdateMenu(ScreenSlot* slot) {
  // Remembered so that a change of mode, by buttons or pointer, can be noticed below.
  const Mode before = CurrentMode();
  if (m_arrival.HasArrived()) {
    MenuScreen::Update(slot);
    UpdatePointer();
    HandleSelections(slot);
  }
  m_throbTimer += GetPrevFrameTime();
  // Starting again from zero shows a newly chosen highlight at full strength first.
  if (m_throbTimer > THROB_DURATION || CurrentMode() != before) m_throbTimer = 0.0f;
}

void MainMenuScreen::UpdatePointer() {
  if (AutoTest::g_autoTesting) {
    // Automatic tests do not point at anything, so the menu gets its focus without the pointer.
    m_menu.m_bFocus = true;
    return;
  }
  const qorIO::Pad* pad = m_fe.GetController(0);
  int hit = kNoPointerObject;
  // Stops at the first hit, so on an edge shared by two windows the lower index wins.
  for (int i = 0; i < kNumModes && hit == kNoPointerObject; ++i) {
    if (TestInMenuWindow(m_windows[i], pad->GetPointerX(), pad->GetPointerY())) hit = i;
  }
  m_menu.m_bFocus = hit != kNoPointerObject;
  // Off all windows the index stays as it was and only the focus goes, which hides the highlight
  // and the mode's name.
  if (m_menu.m_bFocus) m_menu.SetIndex(hit);
  PointerSetObject(hit);
}

void MainMenuScreen::HandleSelections(ScreenSlot* slot) {
  if (!m_menu.IsSelected()) return;
  const Mode mode = CurrentMode();
  GameInput& input = m_fe.m_gameData.m_input;
  // Comes before the flags, which it would otherwise clear. Quick play, two players and options
  // leave both flags false.
  input.Reset();
  input.m_regular = mode == kRegularGame;
  input.m_training = mode == kTrainingRoom;
  slot->SwapTo(m_targets[mode]);
}

void MainMenuScreen::Render() {
  if (!DemoVideo::InDemo()) {
    RenderPrompts();
    RenderLogo();
    // The highlight is drawn after the pieces, so that it lies on top of them.
    RenderMenuPieces();
    if (m_menu.m_bFocus) {
      RenderSelection();
      RenderModeName();
    }
    RenderTagLine();
  }
  DemoVideo::Render();
}

void MainMenuScreen::RenderLogo() const {
  DrawTextureC(m_fe.m_textures.m_logo, kLogoCentre.x, kLogoCentre.y);
}

void MainMenuScreen::RenderMenuPieces() const {
  // Width and height are converted separately, since a pixel is not the same share of the screen
  // in both directions.
  const float w = PixelsToScreenX(kTilePixels);
  const float h = PixelsToScreenY(kTilePixels);
  for (int i = 0; i < TextureSet::kNumMenuBlades; ++i) {
    const Rect& tile = kTiles[i];
    qorGlSetTexture(m_fe.m_textures.m_menuBlades[i]);
    qorGlDrawSpriteTL(START_X + tile.x * w, START_Y + tile.y * h, 0.0f, tile.w * w, tile.h * h);
  }
}

void MainMenuScreen::RenderSelection() const {
  // The wave goes from 1 to 0 and back in one THROB_DURATION. The opacity is 1 at the start, 0.8
  // after a quarter of a second, 0.6 after half a second, and 1 again at the end, so the timer's
  // reset does not show as a jump.
  const float wave = (1.0f + std::cos(2.0f * qorMath::kPi * m_throbTimer / THROB_DURATION)) / 2.0f;
  const ScopedColor colour(WithAlpha(WHITE, 1.0f - kThrobDepth * (1.0f - wave)));
  const Mode mode = CurrentMode();
  const vec2D offset = kModes[mode].highlightOffset;
  DrawTextureTL(m_fe.m_textures.m_menuHighlights[mode], START_X + offset.x, START_Y + offset.y);
}

void MainMenuScreen::RenderModeName() const {
  QorFont::Font font;
  HeadingFont(font);
  // Kept on one line, unlike the tag line.
  QorFont::PrintCentred(kTextCentreX, kModeNameY, QorFont::kNoWrap,
                        Language::GetString(GetModeName()), font);
}

void MainMenuScreen::RenderTagLine() const {
  QorFont::PrintCentred(kTextCentreX, kTagLineY, kTagLineWidth, Language::GetString(GetTagLine()),
                        QorFont::Font(kTagLineSize));
}

int MainMenuScreen::GetModeName() const { return kModes[CurrentMode()].name; }

int MainMenuScreen::GetTagLine() const {
  // Without focus the index still names the last mode, so the text for no choice is used instead.
  return m_menu.m_bFocus ? kModes[CurrentMode()].tagLine : Strings::kTagNothingChosen;
}

}  // namespace Frontend
