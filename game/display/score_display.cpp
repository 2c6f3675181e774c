/*
 * Shows a score that trails the real one, and runs the signs, texts and sparks of steps. RollScore
 * and RollMultiplier move the shown values towards the real ones, while UpdateProps ages signs and
 * held texts and lets arriving stars add to the score. For a hold, AddHeldScore refreshes an alpha
 * that UpdateProps drains, and DrawHeldProp ends the sparks once it is below 0. Drawing therefore
 * changes state too, and Draw belongs in a frame once.
 */
#include "game/display/score_display.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/texture_manager.h"
#include "engine/text/font.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"
#include "game/display/special_effects.h"
#include "game/display/sprites.h"

namespace GLMRScoreManager {
namespace {

using namespace GLMRGame;

constexpr const char* kPropNames[kNumPropTypes] = {"miss", "ok", "good", "perfect"};

// The digits, in pixels from the middle of the score bar. They stand on a fixed grid, so that the
// number does not jitter as it rolls.
constexpr float kDigitsRight = 40.0f;
constexpr float kDigitsTop = -13.0f;
constexpr float kDigitWidth = 13.0f;
constexpr float kDigitSize = 24.0f;
constexpr uint32_t kDigitColor = 0xC0BA71FF;
constexpr ScreenSize kTextBox = {0.9f, 0.2f};

constexpr int kFramesPerRoll = 5;
constexpr float kRollShare = 0.1f;  // Of what is still missing.
// Seconds that a lost combo star stays lit.
constexpr float kFirstStarDelay = 0.25f;
constexpr float kStarDelay = 0.15f;

// Props age by the frame. A sign's alpha starts above 1, which keeps it opaque for a while.
constexpr float kPropFrameTime = 0.016f;
constexpr float kHitPropAlpha = 2.5f;
constexpr float kHeldPropAlpha = 0.2f;
constexpr float kHeldFadePerFrame = 0.02f;
constexpr int kFramesPerHeldRefresh = 4;
constexpr float kHeldTextSize = 22.0f;
constexpr uint32_t kHeldTextColor = PackColor(0.75f, 0.7265625f, 0.44140625f, 1.0f);

}  // namespace

void ScoreDisplay::PreLoadTextures() {
  for (int type = 0; type < kNumPropTypes; ++type) {
    m_PropTextures[type] = LoadTextureNamed("OSD/textures/%s", kPropNames[type]);
  }
  m_ScoreBarTex = TextureManager::LoadTexture("OSD/textures/ScoreBars");
  m_ComboHudStarTex[0] = TextureManager::LoadTexture("OSD/textures/ComboHudStar");
  m_ComboHudStarTex[1] = TextureManager::LoadTexture("OSD/textures/ComboHudStar_top");
  m_ComboHudStarOn = TextureManager::LoadTexture("OSD/textures/ComboHudStarOn");
}

void ScoreDisplay::ResetDisplay() {
  m_iShownScore = m_iScoreCountdown = 0;
  m_iShownMultiplier = 1;
  m_fMultiplierCountdown = kFirstStarDelay;
  KillAllEmitters();
  ResetProps();
  m_Stars.ResetAllHeldStars();
}

void ScoreDisplay::ResetProps() {
  m_HitProps = {};
  m_HeldProps = {};
}

// A step hit during a gesture comes here too, so the time of the gesture's last update stays.
void ScoreDisplay::ResetHeldScoreProp(Side side) {
  HeldScoreProp& held = m_HeldProps[side];
  held.points = 0.0f;
  held.alpha = 0.0f;
  held.startTime = 0.0f;
  held.multiplier = 1.0f;
  held.fade = 0.0f;
  // A count of 0 makes the next DrawHeldProp copy the points into shownPoints, which is why that
  // field is not cleared here.
  held.refreshCounter = 0;
}

void ScoreDisplay::KillAllEmitters() {
  for (HeldEmitters& held : m_HeldEmitters) {
    held.started = false;
    held.emitters.Kill();
  }
  m_Stars.KillAllEmitters();
}

void ScoreDisplay::AddProp(unsigned hitType, PropType type) {
  const Side side = SideOf(hitType);
  const PropPositions& layout = m_Layout.props;
  // A side has room for one sign, so a new hit replaces the one still showing.
  m_HitProps[side] = {layout.Sign(side), layout.m_propDecayRate, kHitPropAlpha, type};
}

void ScoreDisplay::AddHeldScore(unsigned hitType, float points, int stepId) {
  const Side side = SideOf(hitType);
  HeldEmitters& sparks = m_HeldEmitters[side];
  // Points can come in many times during a hold, but the sparks start once; DrawHeldProp clears
  // the flag when the points stop. The trio is started before the star receives it.
  if (!sparks.started) {
    sparks.started = true;
    sparks.emitters.Start("HoldParticles", m_Layout.emitters.Position(side),
                          m_Layout.emitters.Direction(side));
    if (stepId > FlashingStars::kNoStep) m_Stars.AddReceiverToStar(stepId, sparks.emitters);
  }

  HeldScoreProp& held = m_HeldProps[side];
  // This alpha serves as a timer: 0.2, drained by 0.016 an update, falls below 0 after 13 updates
  // without new points.
  held.alpha = kHeldPropAlpha;
  held.points += points;
  held.fade = 1.0f;
}

// The multiplier picks a position, so it must lie between 1 and kMaxComboMultiplier. At x3, stars
// 1 and 2 are lit and the burst comes at star 2, the newest.
void ScoreDisplay::ShowComboRise(int multiplier) {
  m_iShownMultiplier = multiplier;
  if (!m_pEffects) return;
  m_pEffects->AddSPEffect(
      {.position = m_Layout.score.m_ComboStarPositions[multiplier - 1], .flags = kLayerComboBurst});
}

void ScoreDisplay::RollScore(int score) {
  // The first call after a reset rolls at once, and after that every fifth one does.
  if (--m_iScoreCountdown > 0) return;
  m_iScoreCountdown = kFramesPerRoll;
  const auto missing = static_cast<float>(score - m_iShownScore);
  const auto step = static_cast<int>(std::lround(kRollShare * missing));
  // A step is at least 1, or the roll would stall near its end: 200 missing points give a step of
  // 20, but 3 would round to 0. The cap stops the roll at the score, and brings the shown score
  // straight down if the real one is lower.
  m_iShownScore = std::min(m_iShownScore + std::max(step, 1), score);
}

// Lost stars go out one at a time.
void ScoreDisplay::RollMultiplier(int multiplier) {
  // Rises come through ShowComboRise. This only lowers the shown value, and the countdown runs
  // only while that value is too high.
  if (m_iShownMultiplier <= multiplier) return;
  m_fMultiplierCountdown -= GetPrevFrameTime();
  if (m_fMultiplierCountdown > 0.0f) return;
  m_fMultiplierCountdown = kStarDelay;
  --m_iShownMultiplier;
}

void ScoreDisplay::UpdateProps(int& score) {
  m_Stars.UpdateFlashingStars(score, m_pEffects);
  for (HitProp& prop : m_HitProps) {
    prop.life -= kPropFrameTime;
    prop.position.y -= m_Layout.props.m_propMoveSpeed;
  }
  // The floor of 0 is applied before the subtraction, so an idle side rests at -0.016: low enough
  // for DrawHeldProp to see the hold as over, without sinking further.
  for (HeldScoreProp& held : m_HeldProps) held.alpha = std::max(held.alpha, 0.0f) - kPropFrameTime;
}

void ScoreDisplay::Draw(float yOffset) {
  DrawScore(yOffset);
  DrawComboStars(yOffset);
  DrawProps();
}

void ScoreDisplay::DrawScore(float yOffset) const {
  const qorMath::vector3 centre(m_Layout.score.m_scorePosX, m_Layout.score.m_scorePosY + yOffset);
  DrawCentred(m_ScoreBarTex, centre);

  char digits[16];
  FormatText(digits, "%i", m_iShownScore);
  const QorFont::Font font(kDigitSize, kDigitColor);
  float x = centre.x + PixelsToScreenX(kDigitsRight);
  // Digits are placed from the last to the first. As the text is left-aligned, x moves before the
  // printing: the last digit starts 27 pixels right of the middle, the one before it at 14.
  for (size_t i = std::strlen(digits); i-- > 0;) {
    const char digit[] = {digits[i], '\0'};
    x -= PixelsToScreenX(kDigitWidth);
    QorFont::PrintText(x, centre.y + PixelsToScreenY(kDigitsTop), 0.0f, kTextBox.w, kTextBox.h,
                       digit, font, QorFont::kAlignLeft);
  }
}

void ScoreDisplay::DrawComboStars(float yOffset) const {
  const auto drawUpTo = [&](int multiplier, TextureHandle texture) {
    // A multiplier lights one star fewer than its value: x3 lights two of the four.
    for (int star = 1; star < multiplier; ++star) {
      DrawCentred(texture, Lowered(m_Layout.score.m_ComboStarPositions[star], yOffset));
    }
  };
  drawUpTo(kMaxComboMultiplier, m_ComboHudStarTex[0]);
  const ScopedBlendMode blend(Blend::kAdditive);
  drawUpTo(m_iShownMultiplier, m_ComboHudStarOn);
}

void ScoreDisplay::DrawProps() {
  for (HitProp& prop : m_HitProps) {
    if (prop.life <= 0.0f) continue;
    prop.alpha -= m_Layout.props.m_propAlphaDecayRate;
    const ScopedColor color(WithAlpha(kOpaqueWhite, prop.alpha));
    DrawCentred(m_PropTextures[prop.type], prop.position);
  }
  DrawHeldProp(kLeftSide);
  DrawHeldProp(kRightSide);
  m_Stars.DrawFlashingStars();
}

void ScoreDisplay::DrawHeldProp(Side side) {
  HeldScoreProp& held = m_HeldProps[side];
  const float alpha = held.fade;
  // No points have come lately. The text fades from 1 to 0 in about 50 draws, unless AddHeldScore
  // sets it back to 1.
  if (held.alpha < 0.0f) {
    held.fade = std::max(held.fade - kHeldFadePerFrame, 0.0f);
    m_HeldEmitters[side].started = false;
    m_HeldEmitters[side].emitters.Stop();
  }
  if (held.refreshCounter == 0) held.shownPoints = held.points;
  held.refreshCounter = (held.refreshCounter + 1) % kFramesPerHeldRefresh;
  if (alpha > 0.0f) PrintHeldScore(side, alpha);
}

// The points stay next to the middle of the screen, and the release factor joins on outside them.
void ScoreDisplay::PrintHeldScore(Side side, float alpha) const {
  const HeldScoreProp& held = m_HeldProps[side];
  // A whole factor is printed without decimals. For 240 points and a factor of 1.5, the left side
  // reads 1.5 x 240 and the right side 240 x 1.5.
  const int decimals = held.multiplier == std::trunc(held.multiplier) ? 0 : 1;
  char text[48];
  if (held.multiplier <= 1.0f) {
    FormatText(text, "%.0f", held.shownPoints);
  } else if (side == kLeftSide) {
    FormatText(text, "%.*f x %.0f", decimals, held.multiplier, held.shownPoints);
  } else {
    FormatText(text, "%.0f x %.*f", held.shownPoints, decimals, held.multiplier);
  }

  const QorFont::Font font(kHeldTextSize, WithAlpha(kHeldTextColor, alpha));
  const qorMath::vector3 at = m_Layout.props.HoldText(side);
  // The left text ends at its anchor, so it grows outwards as digits are added.
  const float x = side == kLeftSide ? at.x - QorFont::GetStringWidth(font, text) : at.x;
  QorFont::PrintText(x, at.y, 0.0f, kTextBox.w, kTextBox.h, text, font, QorFont::kAlignLeft);
}

}  // namespace GLMRScoreManager
