/*
 * Runs the particle effects of a small script and checks positions, colours and counts against
 * values worked out by hand. The fixture puts the script and its textures on a disc, sets up
 * AnimTex and then the manager, and advances time in steps of 1/16 second. Most tests take
 * emitters from the manager's pool with Add, whereas a trail is owned and updated by the test
 * itself. Emitters start in the middle of the screen, which is (320, 224) in particle coordinates.
 */
#include <cmath>

#include "engine/particles/anim_tex.h"
#include "engine/particles/particle_manager.h"
#include "engine/particles/trail_emitter.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using qorMath::vector3;

// Exact in binary, so that lives run out exactly on zero.
constexpr float kStep = 1.0f / 16;

// The effect function fills in what an entry leaves out, such as a particle life of one second, or
// 16 steps. The first two entries, a table without a name and a plain string, are there to be
// passed over without harm to the effects after them.
constexpr const char* kScript = R"(
  local function effect(name, e)
    e.name, e.texture = name, e.texture or "dot"
    e.particleLife, e.minscale, e.maxscale = e.particleLife or 1, 1, 1
    e.startColourR, e.startColourA, e.endColourG, e.endColourA = 200, 255, 200, 255
    return e
  end
  Particles = {
    { descType = 7 },
    "not a table",
    effect("steady", { lifeTime = 2, spawnRate = 8, startSpeed = 16 }),
    effect("fan", { spawnRate = 400, startSpeed = 10, emitAngle = 90, innerRadius = 20, outerRadius = 30 }),
    effect("ring", { SpawnMethod = 1, lifeTime = 0.1, spawnRate = 8, outerRadius = 50, startSpeed = 16 }),
    effect("flood", { SpawnMethod = 1, lifeTime = 0.1, spawnRate = 5000, outerRadius = 50 }),
    effect("stillborn", { lifeTime = 0.5, spawnRate = 50, particleLife = 0 }),
    effect("glow", { spawnRate = 20, alphaMode = 1 }),
    effect("animated", { descType = 1, numAnimFrames = 2, texture = "frame" }),
    effect("trail", { type = 1, lifeTime = 0.1, spawnRate = 32 }),
  }
)";

class Particles : public GraphicsTest {
 protected:
  Particles() {
    const std::string dot = SolidTextureFile(8, 8, kOpaqueWhite);
    Files files = {{"Particles.lua", kScript}, {"dot.tpl", dot}};
    for (int i = 0; i < AnimTex::kMaxFrames; ++i) {
      files.emplace_back("frame" + std::to_string(i) + ".tpl", dot);
    }
    InsertDisc(files);
    // Has to come before the manager's Init, because the "animated" effect takes the first entry
    // of the AnimTex table while the script is read.
    AnimTex::Init();
    qorParticleMgr::Init();
  }

  static qorParticleEmitter* Add(const char* name, vector3 direction = {}, unsigned flags = 0) {
    return qorParticleMgr::AddEmitter(name, {0.5f, 0.5f}, direction, kCoordNormalised, flags);
  }

  static void Advance(int steps) {
    for (int i = 0; i < steps; ++i) qorParticleMgr::Update(kStep);
  }

  static constexpr vector3 kMiddle{320, 224};
};

TEST_F(Particles, ASteadyEmitterSpawnsMovesFadesAndEndsByItself) {
  qorParticleEmitter* emitter = Add("steady", {0, 1});
  Advance(3);
  ASSERT_EQ(emitter->GetActiveParticles(), 1);
  Advance(8);
  const qorParticle& first = emitter->Particles()[0];
  // The particle is half a second old: at speed 16 it has moved 8, from 224 to 232. Red has faded
  // half way from 200 to 0 and green has risen half way from 0 to 200, so both are 100.
  EXPECT_EQ(std::pair(first.position.x, first.position.y), std::pair(320.0f, 232.0f));
  EXPECT_FLOAT_EQ(first.colour[0], 100.0f / 255);
  EXPECT_FLOAT_EQ(first.colour[1], 100.0f / 255);

  // At 8 a second and a life of one second, eight particles are alive at a time. The next step is
  // the 32nd and ends the emitter's two seconds. The last particles then need up to 16 steps more.
  Advance(20);
  EXPECT_EQ(emitter->GetActiveParticles(), 8);
  EXPECT_TRUE(emitter->IsSpawning());
  Advance(1);
  EXPECT_FALSE(emitter->IsSpawning());
  Advance(18);
  EXPECT_EQ(qorParticleMgr::GetNumEmitters(), 0);
}

TEST_F(Particles, AFanSpreadsRoundItsDirectionUntilEverySlotIsTaken) {
  qorParticleEmitter* emitter = Add("fan", {-1, 1});
  Advance(1);
  // 400 a second makes 25 in one step. They start 20 to 30 from the middle, and a fan of 90
  // degrees about (-1, 1) stays within the quarter where x is negative and y positive.
  for (const qorParticle& particle : emitter->Particles().first(25)) {
    const vector3 offset = particle.position - kMiddle;
    EXPECT_NEAR(offset.Length(), 25, 5.01f);
    EXPECT_NEAR(particle.velocity.Length(), 10, 0.01f);
    EXPECT_TRUE(particle.velocity.x <= 0 && particle.velocity.y >= 0);
  }
  // Thirteen steps would spawn 325 and none has died yet, so the count has to stop at the limit.
  Advance(12);
  EXPECT_EQ(emitter->GetActiveParticles(), qorParticleEmitter::kMaxParticles);
}

TEST_F(Particles, ABurstIsARingThatFliesOutwards) {
  qorParticleEmitter* emitter = Add("ring");
  Advance(2);
  ASSERT_EQ(emitter->GetActiveParticles(), 8);
  for (int i = 0; i < 8; ++i) {
    const vector3 offset = emitter->Particles()[i].position - kMiddle;
    // The eight start 50 from the middle and 45 degrees apart, and have moved once by 16 / 16 = 1.
    EXPECT_NEAR(offset.x, 51 * std::cos(i * qorMath::kPi / 4), 0.01f);
    EXPECT_NEAR(offset.y, 51 * std::sin(i * qorMath::kPi / 4), 0.01f);
  }
}

TEST_F(Particles, OddEffectsStayInTheirBlocksAndStillEnd) {
  qorParticleEmitter* flood = Add("flood");
  Add("stillborn");
  Advance(1);
  EXPECT_EQ(flood->GetActiveParticles(), qorParticleEmitter::kMaxParticles);
  Advance(20);
  EXPECT_EQ(qorParticleMgr::GetNumEmitters(), 0);
}

TEST_F(Particles, AnAttractorDrawsParticlesInAndEndsThem) {
  qorParticleEmitter* emitter = Add("ring");
  const vector3 point = kMiddle + vector3(80, 0);
  // Particle 0 starts 30 from the point, inside the reach of 40. The pull adds 160 to its speed of
  // 16, and 176 / 16 = 11 takes it from 50 to 61. It ends on coming within 4 of the point, while
  // its neighbours stay more than 40 away.
  emitter->SetAttractor(point, 40, 4, 160);
  Advance(2);
  EXPECT_NEAR(emitter->Particles()[0].position.x, kMiddle.x + 61, 0.01f);
  Advance(2);
  EXPECT_EQ(emitter->GetActiveParticles(), 7);
}

TEST_F(Particles, ThePoolHoldsFiftyAndIsUsedAgain) {
  EXPECT_EQ(Add("no such effect"), nullptr);
  // The script does hold this effect, but its type is a trail, which the pool does not serve.
  EXPECT_EQ(Add("trail"), nullptr);
  qorParticleEmitter* first = Add("glow");
  for (int i = 1; i < qorParticleMgr::MAX_EMITTERS; ++i) ASSERT_NE(Add("steady"), nullptr);
  EXPECT_EQ(Add("steady"), nullptr);

  // No ring is running, so this must leave the others alone.
  qorParticleMgr::KillAllOfType("ring");
  qorParticleMgr::KillAllOfType("steady");
  EXPECT_EQ(qorParticleMgr::GetNumEmitters(), 1);
  first->Kill();
  EXPECT_EQ(Add("ring"), first);
  EXPECT_EQ(qorParticleMgr::GetNumEmitters(), 1);
}

TEST_F(Particles, AreDrawnByLayerAndWhileTheManagerIsPaused) {
  qorParticleEmitter* emitter = Add("glow", {}, qorParticleMgr::kLayerFlag);
  Advance(1);
  qorParticleMgr::m_bPaused = true;
  // While the manager is paused these steps must not age the particle, which would otherwise be
  // long dead.
  Advance(100);
  const auto middle = [](bool layer) {
    const Screenshot shot = Draw([layer] {
      qorGlColor(0x000064FF);
      qorGlDrawQuadTL(0, 0, 0, 1, 1);
      qorParticleMgr::Render(layer);
    });
    return shot.At(0.5f, 0.5f);
  };
  // The particle's red of 200 is added to the background's blue of 100. Pausing the manager stops
  // time but not drawing, whereas the paused emitter below is not drawn at all.
  EXPECT_EQ(middle(true), (Rgb{200, 0, 100}));
  EXPECT_EQ(qorGetBlendmode(), Blend::kAlpha);
  EXPECT_EQ(qorGlGetColor(), 0x000064FFu);
  EXPECT_EQ(middle(false), (Rgb{0, 0, 100}));
  emitter->Pause();
  EXPECT_EQ(middle(true), (Rgb{0, 0, 100}));
}

TEST_F(Particles, ATrailSpawnsUntilItIsKilled) {
  qorTrailEmitter trail;
  trail.InitTrail("trail", false);
  trail.Start();
  // Four seconds, far beyond the effect's lifeTime of 0.1, which a trail ignores. 32 a second
  // living one second each keep 32 alive.
  for (int i = 0; i < 64; ++i) trail.Update(kStep);
  EXPECT_EQ(trail.GetActiveParticles(), 32);
  trail.Kill();
  EXPECT_EQ(trail.GetActiveParticles(), 0);

  trail.InitTrail("no such effect", false);
  EXPECT_EQ(TakeReports("descriptorFound"), 1);
}

TEST_F(Particles, AnimatedTexturesRunBackAndStayInTheirTables) {
  const AnimTex::Type& type = AnimTex::AnimTexs[AnimTex::CreateType("frame", 4, true)];
  // Four frames run forwards and back without repeating either end: 0, 1, 2, 3, 2, 1.
  EXPECT_EQ(type.frameCount, 6);
  EXPECT_EQ(type.frames[4], type.frames[2]);
  EXPECT_EQ(type.frames[5], AnimTex::AnimTexs[0].frames[1]);

  // Entry 0 belongs to the "animated" effect and entry 1 to the type above, so this fills the rest
  // of the table. Each request for 99 frames is cut to the limit and reported.
  for (int i = 2; i < AnimTex::kMaxTypes; ++i) {
    const int handle = AnimTex::CreateType("frame", 99, i % 2);
    EXPECT_EQ(AnimTex::AnimTexs[handle].frameCount, AnimTex::kMaxFrames);
  }
  EXPECT_EQ(AnimTex::CreateType("frame", 1, false), AnimTex::kFree);
  // One report for each of the kMaxTypes - 2 shortened types and one for the type that found the
  // table full.
  EXPECT_EQ(TakeReports("animated texture frame"), AnimTex::kMaxTypes - 1);
}

}  // namespace
}  // namespace test
