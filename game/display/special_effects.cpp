/*
 * Runs a fixed pool of hit effects, whose layers are picked by flag bits. A request goes through
 * AddSPEffect to StartEffect, which puts it into an idle slot. Update counts down the delay and
 * then ages the effect; Draw shows the layers, but also turns the discs and starts the particle
 * bursts, so both belong in a frame once. An effect stays hidden until its delay is below 0, and
 * its slot is free again when its life runs out.
 */
#include "game/display/special_effects.h"

#include <algorithm>
#include <iterator>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/time/timer.h"
#include "game/dance/players.h"
#include "game/dance/video_time.h"
#include "game/display/sprites.h"

namespace GLMRGame {
namespace {

// A frame.
constexpr float gLifeDrain = 0.05f;
constexpr float gScaleSpeed = 0.065f;
constexpr float gDelaySpeed = -0.05f;
// A second.
constexpr float gAlphaSpeed = 3.0f;
constexpr float kSpinSpeed = 0.5f;

constexpr float kStartScale = 0.75f;
constexpr float kMaxScale = 2.0f;
constexpr float kMinDelay = -1.0f;
constexpr float kMaxDelay = 10.0f;
constexpr float kDimGlowAlpha = 0.5f;
constexpr float kScreenAspect = 4.0f / 3.0f;

constexpr qorMath::vector3 kPedestals[MAX_PLAYERS] = {{0.5f, 0.84375f}, {0.5f, 0.15625f}};

// By type, from 1.
constexpr uint32_t kHitEffects[] = {
    kLayerDisc,
    kLayerTwoDiscs | kLayerStarField,
    kLayerStarField | kLayerTwoRedDiscs,
    kLayerStarField | kLayerTwoRedDiscs | kLayerWhiteBurst,
    kLayerStarField | kLayerTwoRedDiscs | kLayerWhiteBurst | kLayerGoldBurst,
    kLayerFlairFlash,
};

// The flair flash is three effects, one after another.
constexpr float kFlashDelays[] = {0.0f, 0.2f, 0.4f};

int FlashPictureFor(float delay) {
  if (delay == 0.0f) return 0;
  return delay >= kFlashDelays[1] ? 1 : 2;
}

}  // namespace

void SpecialEffectsManager::PreLoad() {
  m_CircleTex = TextureManager::LoadTexture("OSD/textures/HitEffects/pedestal_hitdisc");
  m_RedCircleTex = TextureManager::LoadTexture("OSD/textures/HitEffects/pedestal_hitdisc_level2");
  m_SparkleTex = TextureManager::LoadTexture("OSD/textures/HitEffects/starfield");
  int number = 1;
  for (TextureHandle& flash : m_FlairFakeTextures) {
    flash = LoadTextureNamed("OSD/textures/HitEffects/vfx%i", number++);
  }
  m_ScroeGlow = TextureManager::LoadTexture("OSD/textures/HitEffects/ScoreGlow");
}

void SpecialEffectsManager::AddEffect(int tag, int player, int type) {
  // Types outside 1 to 6 are ignored.
  if (type < 1 || type > std::ssize(kHitEffects)) return;
  AddSPEffect({.position = kPedestals[player], .flags = kHitEffects[type - 1], .tag = tag});
}

void SpecialEffectsManager::AddSPEffect(const EffectRequest& request) {
  if (request.flags & kLayerFlairFlash) {
    // A slot has a single delay, so the three flashes take a slot apiece, apart from the request's
    // other layers.
    for (float delay : kFlashDelays) StartEffect(request, kLayerFlairFlash, delay);
  }
  if (!StartEffect(request, request.flags & ~kLayerFlairFlash, 0.0f)) {
    QOR_REPORT("all %d effects are busy", kMaxEffects);
  }
}

bool SpecialEffectsManager::StartEffect(EffectRequest request, uint32_t flags, float delay) {
  // Running effects are not cut short: with no idle slot, the new one is dropped.
  const auto idle = std::ranges::find_if_not(m_Effects, &Effect::IsActive);
  if (idle == m_Effects.end()) return false;
  request.flags = flags;
  idle->Add(request, delay);
  return true;
}

void SpecialEffectsManager::Update() {
  for (Effect& effect : m_Effects) effect.Update();
}

void SpecialEffectsManager::Draw() {
  for (Effect& effect : m_Effects) effect.Draw();
}

void SpecialEffectsManager::KillAll() {
  for (Effect& effect : m_Effects) effect.Kill();
}

void Effect::Add(const EffectRequest& request, float delay) {
  // This ends any bursts left from the slot's last effect before the new values go in.
  Reset();
  m_request = request;
  // A negative speed asks for the default, while 0 keeps the effect from fading.
  if (m_request.alphaSpeed < 0.0f) m_request.alphaSpeed = gAlphaSpeed;
  m_bActive = true;
  m_fLife = request.life;
  m_fDelay = delay;
  m_iFlash = FlashPictureFor(delay);
  m_fScale = kStartScale;
  m_fAlpha = 1.0f;
}

void Effect::Update() {
  if (!m_bActive) {
    Stop();
  } else if (m_fDelay < 0.0f) {
    m_fLife -= gLifeDrain;
    m_bActive = m_fLife >= 0.0f;
    // From 0.75, the scale reaches its cap of 2 in 20 updates.
    m_fScale = std::clamp(m_fScale + gScaleSpeed, 0.0f, kMaxScale);
    m_fAlpha = std::clamp(m_fAlpha - m_request.alphaSpeed * GetPrevFrameTime(), 0.0f, 1.0f);
  }
  // The delay moves by 0.05 an update, after the test above. An effect without delay can thus be
  // drawn after one update, and one with 0.2 after about five.
  m_fDelay = std::clamp(m_fDelay + gDelaySpeed, kMinDelay, kMaxDelay);
}

void Effect::Draw() {
  if (!m_bActive || m_fDelay >= 0.0f) return;
  using Pictures = SpecialEffectsManager;
  const uint32_t layers = m_request.flags;
  // The cap is stored, so the fade goes on from 0.5, and it dims the effect's other layers too.
  if (layers & kLayerDimGlow) m_fAlpha = std::min(m_fAlpha, kDimGlowAlpha);
  const ScopedColor color(GlowColor(m_fAlpha));

  if (layers & kLayerDisc) {
    DrawSpinning(Pictures::m_CircleTex, Pictures::m_CircleTex, m_fSpinA);
    m_fSpinA += kSpinSpeed * VideoFrameDuration();
  }
  if (layers & kLayerTwoDiscs) DrawDiscPair(Pictures::m_CircleTex);
  if (layers & kLayerStarField) DrawCentred(Pictures::m_SparkleTex, m_request.position, m_fScale);
  if (layers & kLayerTwoRedDiscs) DrawDiscPair(Pictures::m_RedCircleTex);
  if (layers & kLayerWhiteBurst) StartBurst(m_WhiteBurst, "WhiteStarBurst");
  if (layers & kLayerGoldBurst) StartBurst(m_GoldBurst, "GoldStarBurst");
  if (layers & kLayerFlairFlash) {
    const TextureHandle* flashes = Pictures::m_FlairFakeTextures;
    // The first picture sets the size, whichever flash is drawn.
    DrawSpinning(flashes[m_iFlash], flashes[0], m_fSpinA);
  }
  if (layers & (kLayerScoreBurst | kLayerComboBurst)) StartBurst(m_ScoreBurst, "ScoreStarBurst_0");
  if (layers & (kLayerGlow | kLayerDimGlow)) {
    const ScopedBlendMode blend(Blend::kAdditive);
    DrawCentred(Pictures::m_ScroeGlow, m_request.position);
  }
}

void Effect::DrawSpinning(TextureHandle texture, TextureHandle sizedAs, float spin) const {
  const ScopedBlendMode blend(Blend::kAdditive);
  const ScopedMatrix matrix(MatrixMode::kModel);
  // Screen units are not square, so the turn is made in units that are.
  qorGlTranslate(m_request.position.x, m_request.position.y, 0.0f);
  // The calls reach the sprite in reverse: it is squashed into square units, turned, stretched
  // back and moved into place. A disc of 0.3 by 0.4 screen units is 0.3 by 0.3 during the turn,
  // and so stays round on a 4:3 display.
  qorGlScaleXY(1.0f, kScreenAspect);
  qorGlRotateZ(spin);
  qorGlScaleXY(1.0f, 1.0f / kScreenAspect);
  qorGlUpdateMatrix();

  const ScreenSize size = TextureScreenSize(sizedAs);
  qorGlSetTexture(texture);
  qorGlDrawRotatableSpriteC(0.0f, 0.0f, 0.0f, size.w * m_fScale, size.h * m_fScale);
}

// Two copies of the picture turn against each other. The angles advance after the drawing, by the
// video's frame time.
void Effect::DrawDiscPair(TextureHandle texture) {
  DrawSpinning(texture, texture, m_fSpinA);
  DrawSpinning(texture, texture, m_fSpinB);
  const float turn = kSpinSpeed * VideoFrameDuration();
  m_fSpinA += turn;
  m_fSpinB -= turn;
}

void Effect::StartBurst(KeptEmitter& burst, const char* name) const {
  // Draw asks for the burst on every frame that shows the effect; this check keeps it from
  // starting again.
  if (!burst.WasStarted()) burst.Start(name, m_request.position);
}

void Effect::Hide() {
  m_bActive = false;
  for (KeptEmitter* burst : {&m_WhiteBurst, &m_GoldBurst, &m_ScoreBurst}) burst->SetVisible(false);
}

void Effect::Stop() {
  m_bActive = false;
  for (KeptEmitter* burst : {&m_WhiteBurst, &m_GoldBurst, &m_ScoreBurst}) burst->Stop();
}

void Effect::Kill() {
  Hide();
  Stop();
}

void Effect::Reset() {
  // The emitters must be killed before the assignment replaces them, or a running burst could be
  // left with nothing to stop it.
  Kill();
  *this = {};
}

}  // namespace GLMRGame
