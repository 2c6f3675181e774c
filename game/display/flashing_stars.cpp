/*
 * Runs the stars of held steps in a fixed pool of slots. A star pulses while its hold lasts, then
 * flies down a success or a fail curve and pays its bonus into the score on arrival. Callers name
 * a star by its step id; UpdateFlashingStars moves all of them on by a frame, taking timer,
 * excitement, flight and then arrival or new position in that order. PreLoad reads every player's
 * curves once, and SetupBSplines(player) must then copy one player's set before stars can fly.
 */
#include "game/display/flashing_stars.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/particles/emitter.h"
#include "engine/time/timer.h"
#include "game/display/layout_script.h"
#include "game/display/special_effects.h"
#include "game/display/sprites.h"

namespace GLMRScoreManager {
namespace {

using namespace GLMRGame;

// At this rate a curve parameter falling from 1 to 0 takes about 1.05 seconds.
constexpr float gShootingStarMoveSpeed = 0.95f;  // Of its path in a second.
// A star whose hold has not been ended this long after it should have flies off as a failure.
constexpr float kOverdueSeconds = 1.0f;
constexpr float kMinExcitement = 0.2f;
constexpr float kPulsesPerSecond = 2.0f;

struct ExcitementLevel {
  float from;
  float minScale;
  float maxScale;
};
constexpr ExcitementLevel kLevels[] = {{0.0f, 0.4f, 0.5f}, {0.3f, 0.5f, 0.7f}, {0.75f, 0.8f, 1.0f}};

// The pull on a hold's sparks, in pixels and seconds.
constexpr float kPullOuterRadius = 1600.0f;
constexpr float kPullInnerRadius = 4.0f;
constexpr float kPullSpeed = 80.0f;
constexpr float kPullSpeedInFlight = 600.5f;
constexpr float kSparksAtFullExcitement = 40.0f;

constexpr float kBurstOffset = 0.03125f;  // To either side of the score.
constexpr float kBurstLife = 0.75f;
constexpr float kGlowLife = 1.5f;

}  // namespace

void FlashingStars::PreLoad() {
  m_LargeStarTex = TextureManager::LoadTexture("OSD/textures/star_largeFull");
  SetupBSplines();
}

void FlashingStars::SetupBSplines() {
  LayoutScript script("OSD/scripts/HeldStarSplines.lua");
  script.ForEachPlayer("PlayerHeldStarSplines", [&](int player) {
    for (Side side : {kLeftSide, kRightSide}) {
      const bool right = side == kRightSide;
      m_bzALLSuccessTrackCurve[player][side] =
          script.ReadCurve(right ? "RightPoint" : "LeftPoint", m_vbzPoints[player][side]);
      m_bzALLFailCurve[player][side] = script.ReadCurve(right ? "RightExitPoint" : "LeftExitPoint",
                                                        m_vbzExitPoints[player][side]);
    }
  });
}

void FlashingStars::SetupBSplines(int player) {
  m_SuccessCurve = m_bzALLSuccessTrackCurve[player];
  m_FailCurve = m_bzALLFailCurve[player];
}

FlashingStars::FlashingStar* FlashingStars::Find(int stepId) {
  // An id that stands for no step is refused with null instead of being searched for. The setters
  // that use Find then do nothing.
  if (!QOR_ASSERT_TEXT(stepId > kNoStep, "kStepId>-1")) return nullptr;
  const auto star = std::ranges::find(m_FlashingStars, stepId, &FlashingStar::stepId);
  return star == m_FlashingStars.end() ? nullptr : &*star;
}

int FlashingStars::AddFlashingStar(Side side, int stepId, float expectedLife,
                                   bool fixedCoefficient) {
  const auto star = std::ranges::find(m_FlashingStars, false, &FlashingStar::active);
  // A step that already has a star, or a full pool, gets kNoSlot and changes nothing.
  if (Find(stepId) || star == m_FlashingStars.end()) return kNoSlot;

  // Only these fields are set. The coefficient, the bonus and the curve parameter are whatever the
  // slot held, so a slot must be reset before it is used again.
  star->active = true;
  star->stepId = stepId;
  star->side = side;
  star->expectedLife = expectedLife;
  star->fixedCoefficient = fixedCoefficient;
  // A hold expected to last 2 seconds launches its star by itself after more than 3.
  star->timer = expectedLife + kOverdueSeconds;
  return static_cast<int>(star - m_FlashingStars.begin());
}

void FlashingStars::SetFlashingStarCoEff(int stepId, float value) {
  if (FlashingStar* star = Find(stepId)) star->coefficient = value;
}

void FlashingStars::AddHeldBonusToStar(int stepId, float bonus, float factor) {
  FlashingStar* star = Find(stepId);
  if (!star) return;
  // The fraction is dropped: 12.9 becomes 12.
  star->heldBonus = static_cast<int>(bonus);
  star->bonusFactor = factor;
}

void FlashingStars::AddReceiverToStar(int stepId, const EmitterTrio& emitters) {
  FlashingStar* star = Find(stepId);
  if (!star) return;
  // Copies the handles, not the effects, so the caller's trio still refers to the same three
  // emitters. They stay hidden until the next update shows them.
  star->receivers = emitters;
  star->receivers.SetVisible(false);
}

void FlashingStars::ShootFlashingStar(int stepId, bool success) {
  FlashingStar* star = Find(stepId);
  if (!star) return;
  // Only marks the star; the flight begins with the next UpdateFlashingStars.
  star->shooting = true;
  star->success = success;
}

void FlashingStars::UpdateFlashingStars(int& score, SpecialEffectsManager* effects) {
  for (FlashingStar& star : m_FlashingStars) {
    if (!star.active) continue;
    if (!star.shooting) {
      star.timer -= GetPrevFrameTime();
      star.shooting = star.timer < 0.0f;
    }
    UpdateStarExcitement(star);
    if (star.shooting) Fly(star);

    // The parameter runs down to 0, the start of the curve. The star is tested before it is
    // placed, and the continue keeps a slot that has just been reset from being moved or
    // attracting sparks.
    if (star.curveParameter <= 0.0f) {
      // The effects read the star's side and outcome, so they must come before Arrive resets it.
      // Without an effects manager the bonus is still paid.
      if (effects) AddArrivalEffects(star, *effects);
      Arrive(star, score);
      continue;
    }
    const BezierMath& path = (star.success ? m_SuccessCurve : m_FailCurve)[star.side];
    star.position = path.GetPosition(star.curveParameter);
    AttractParticles(star);
  }
}

void FlashingStars::UpdateStarExcitement(FlashingStar& star) {
  const float starExpectedLife = star.expectedLife;
  // An expected life of zero or less counts as full progress, which avoids dividing by it.
  const bool timed = QOR_ASSERT(starExpectedLife > 0.0f);
  // A fixed star takes its excitement straight from SetFlashingStarCoEff, unclamped. For the
  // others the coefficient counts seconds: 1 second of an expected 4 gives 0.25, while half a
  // second gives 0.125 and is raised to 0.2.
  if (star.fixedCoefficient) {
    star.excitement = star.coefficient;
  } else {
    star.coefficient += GetPrevFrameTime();
    const float progress = timed ? star.coefficient / starExpectedLife : 1.0f;
    star.excitement = std::clamp(progress, kMinExcitement, 1.0f);
  }

  star.level = 0;
  while (star.level + 1 < std::ssize(kLevels) && star.excitement >= kLevels[star.level + 1].from) {
    ++star.level;
  }
  // The cosine starts the pulse at its smallest: coefficient 0 gives minScale, 0.25 gives maxScale
  // and 0.5 is back at minScale. A fixed coefficient therefore holds one size.
  const float angle = 2.0f * qorMath::kPi * kPulsesPerSecond * star.coefficient;
  const ExcitementLevel& level = kLevels[star.level];
  star.scale = std::lerp(level.minScale, level.maxScale, 0.5f * (1.0f - std::cos(angle)));
}

void FlashingStars::Fly(FlashingStar& star) {
  star.curveParameter -= gShootingStarMoveSpeed * GetPrevFrameTime();
  if (!star.success) {
    // Repeated every frame of the flight, which keeps a failed star close to its smallest size, as
    // its pulse cannot get going.
    star.coefficient = 0.0f;
    star.level = 0;
  } else if (!star.trailStarted) {
    // The livelier the star, the more of its trails show.
    star.trailStarted = true;
    star.trails.Start("HoldTrailParticles", star.position);
    // Level 0 shows the first trail and level 2 all three.
    for (int i = 0; i < std::ssize(star.trails); ++i) star.trails[i].SetVisible(i <= star.level);
  }
  // This is still the previous frame's position, as the path is evaluated after Fly returns.
  star.trails.MoveTo(star.position);
}

void FlashingStars::AddArrivalEffects(const FlashingStar& star,
                                      SpecialEffectsManager& effects) const {
  // Failed stars use the success curve here as well, so both outcomes light up the same spot.
  const qorMath::vector3& score = m_SuccessCurve[star.side].Start();
  if (star.success) {
    for (float dx : {-kBurstOffset, kBurstOffset}) {
      effects.AddSPEffect(
          {.position = {score.x + dx, score.y}, .flags = kLayerScoreBurst, .life = kBurstLife});
    }
  }
  effects.AddSPEffect(
      {.position = score, .flags = star.success ? kLayerGlow : kLayerDimGlow, .life = kGlowLife});
}

void FlashingStars::Arrive(FlashingStar& star, int& score) {
  star.trails.Stop();
  star.receivers.SetVisible(false);
  // A failed star still pays its held bonus, but without the factor: a bonus of 50 with factor 1.5
  // adds 75 on success and 50 on failure.
  const float factor = star.success ? star.bonusFactor : 1.0f;
  score += static_cast<int>(static_cast<float>(star.heldBonus) * factor);
  ResetFlashingStar(star);
}

void FlashingStars::AttractParticles(const FlashingStar& star) {
  star.receivers.SetVisible(!star.shooting);
  const bool homing = star.shooting && star.success;
  // A waiting star pulls harder as it livens up: excitement 0.5 gives 80 * 1.5 = 120. A successful
  // flight uses one fixed, much stronger pull.
  const float speed = homing ? kPullSpeedInFlight : kPullSpeed * (1.0f + star.excitement);
  const auto sparks = static_cast<uint32_t>(kSparksAtFullExcitement * star.excitement);

  for (const KeptEmitter& receiver : star.receivers) {
    qorParticleEmitter* emitter = receiver.Get();
    if (!emitter) continue;
    emitter->SetAttractor(ToPixels(star.position, kCoordNormalised), kPullOuterRadius,
                          kPullInnerRadius, speed);
    // Very low excitement would round down to no sparks: 0.01 * 40 truncates to 0 and is raised to
    // 1. In a successful flight the rate stays as it was.
    if (!homing) emitter->SetSpawnRate(std::max(sparks, 1u));
  }
}

// Settles stars in flight at once, without their arrival effects; those still waiting are left
// alone. Call it before ResetAllHeldStars, which adds nothing to the score.
void FlashingStars::PayOutStars(int& score) {
  for (FlashingStar& star : m_FlashingStars) {
    if (star.shooting) Arrive(star, score);
  }
}

void FlashingStars::DrawFlashingStars() const {
  for (const FlashingStar& star : m_FlashingStars) {
    if (!star.active) continue;
    const ScopedColor color(star.colour);
    DrawCentred(m_LargeStarTex, star.position, star.scale);
  }
}

void FlashingStars::ResetAllHeldStars() {
  for (FlashingStar& star : m_FlashingStars) ResetFlashingStar(star);
}

// Ends the effects only: the stars keep their slots and go on being updated and drawn until they
// are reset.
void FlashingStars::KillAllEmitters() {
  for (FlashingStar& star : m_FlashingStars) {
    star.receivers.Kill();
    star.trails.Kill();
  }
}

}  // namespace GLMRScoreManager
