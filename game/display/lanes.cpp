// One frame of a dance, from back to front, and the furniture of the lanes.
#include <algorithm>

#include "engine/particles/particle_manager.h"
#include "game/dance/dance_manager.h"
#include "game/dance/tuning.h"
#include "game/display/special_effects.h"
#include "game/display/sprites.h"
#include "media/video/game_video.h"

namespace GLMRGame {
namespace {

constexpr float kLeadForFullGlow = 3000.0f;
// A hair wider than half the screen, so that no seam shows between a pair.
constexpr float kFrameWidthFactor = 1.002f;
constexpr float kDockPulseGrowth = 0.02f;
constexpr ScreenSize kBeatDotSize = {0.02f, 0.03f};
constexpr uint32_t kBeatDotColor = WithAlpha(kOpaqueWhite, 0.5f);

// The texture is player one's left corner; the other three are its mirror images.
void DrawInBothCorners(TextureHandle texture, Players player, float yOffset, float widthFactor) {
  const bool second = player == kPlayerTwo;
  const float x = second ? gPlayerTwoTrackPosX : gPlayerOneTrackPosX;
  const float y = (second ? gPlayerTwoTrackPosY : gPlayerOneTrackPosY) + yOffset;
  ScreenSize size = TextureScreenSize(texture);
  size.w *= widthFactor;
  DrawMirroredTL(texture, x, y, size, {.y = second});
  // The right-hand copy is placed by the widened size: with x at 0 and a width of 0.501, the pair
  // covers 0 to 0.501 and 0.499 to 1, and overlaps in the middle.
  DrawMirroredTL(texture, 1.0f + x - size.w, y, size, {.x = true, .y = second});
}

}  // namespace

// Later calls cover earlier ones, so their order is the stacking order. Run it once a frame: the
// score displays and the effects also advance their fades, turns and bursts while they draw.
void DanceManager::Render() {
  if (!IsComplete()) return;
  GameVideo::Render(1.0f, 1.0f);
  if (NumPlayers() == MAX_PLAYERS && gVersus) DrawWinningGlow();
  DrawTrackFrames();
  if (GetVideoTime() >= m_stepSequenceStart) DrawBeatDots();

  for (Players player : ActivePlayers()) {
    DrawFootDocks(player);
    if (gStepUpdated) DrawNotes(player);
    m_ScoreManager[player].Draw(SlideOffset(player));
  }
  qorParticleMgr::Render(false);
  m_SEMan->Draw();
  if (NumPlayers() == MAX_PLAYERS && m_bShowTags) DrawPlayerTags();
}

// The other player is found as 1 - player, so this needs two players; Render checks that. The
// leads are opposite: 1500 points between them give 0.5 for one and -0.5 for the other.
void DanceManager::DrawWinningGlow() const {
  const ScopedBlendMode blend(Blend::kAdditive);
  for (Players player : ActivePlayers()) {
    const int lead = m_ScoreManager[player].m_iScore - m_ScoreManager[1 - player].m_iScore;
    const ScopedColor color(GlowColor(static_cast<float>(lead) / kLeadForFullGlow));
    DrawInBothCorners(m_WinningGlow, player, SlideOffset(player), 1.0f);
  }
}

// The frames have a loop of their own. In a shared loop the second player's frame would come after
// the first player's pedestal, and cover it where they overlap.
void DanceManager::DrawTrackFrames() const {
  for (Players player : ActivePlayers()) {
    DrawInBothCorners(m_PlayerOneTrackTexture, player, SlideOffset(player), kFrameWidthFactor);
  }
  for (Players player : ActivePlayers()) {
    const qorMath::vector3 at = Lowered(gPedistalPos[player], SlideOffset(player));
    if (player == kPlayerOne) {
      DrawCentred(m_PedestalTexture, at);
    } else {
      const ScreenSize size = TextureScreenSize(m_PedestalTexture);
      DrawMirroredTL(m_PedestalTexture, at.x, at.y, size, {.y = true});
    }
  }
}

void DanceManager::DrawBeatDots() const {
  const ScopedColor color(kBeatDotColor);
  qorGlSetTexture(m_BeatDotTexture);
  const float beat = m_Dance[kPlayerOne]->BeatLength(m_iTempoIndex);
  // The beat length must be above 0, or the loop does not end. With m_fBeatStart at 10, a beat of
  // 0.5, the clock at 10.2 and a look-ahead of 2, there are dots for 10.5, 11, 11.5 and 12.
  for (float time = m_fBeatStart + beat; time < m_fClock + gLookAhead; time += beat) {
    for (Players player : ActivePlayers()) {
      for (const BezierMath& lane : m_bzPlayerTrackCurve[player]) {
        // The parameter falls towards 0 as the beat comes due, which brings the dot to the start
        // of the lane, where the dock stands.
        const qorMath::vector3 dot = lane.GetPosition(gSplineWeight * (time - m_fClock));
        qorGlDrawSpriteC(dot.x, dot.y + SlideOffset(player), 0.0f, kBeatDotSize.w, kBeatDotSize.h);
      }
    }
  }
}

void DanceManager::DrawFootDocks(Players player) const {
  // The docks keep still while the player's gesture runs.
  const float growth = m_bGestureActive[player] ? 0.0f : kDockPulseGrowth * m_fHudPulse;
  for (Foot foot : {kRightFoot, kLeftFoot}) {
    const qorMath::vector3& dock = m_bzPlayerTrackCurve[player][foot].Start();
    DrawCentred(m_FootDockTexture[foot], Lowered(dock, SlideOffset(player)), 1.0f, growth);
  }
}

void DanceManager::DrawPlayerTags() {
  const ScopedColor color(WithAlpha(kOpaqueWhite, m_fTagAlpha));
  for (Players player : ActivePlayers()) DrawCentred(m_PlayerTag[player], gPlayerTagPos[player]);
  // An alpha of 0 is not enough to end the tags: m_fTagTime must also be below 0. Once the flag is
  // cleared, Render no longer calls this.
  if (m_fTagAlpha == 0.0f && m_fTagTime < 0.0f) m_bShowTags = false;
}

}  // namespace GLMRGame
