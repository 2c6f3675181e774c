/*
 * Checks the pointers, their buzzing and trails, the swipe effect and the spark pool behind such
 * effects. Pictures are judged by drawing one thing alone on an empty frame and measuring how much
 * of an area is lit. The effects move on with each frame run, so the frame counts decide whether
 * sparks are still alive when the picture is taken.
 */
#include "frontend/menu/pointer.h"

#include "engine/time/timer.h"
#include "frontend/menu/swipe_effect.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using namespace Frontend;

class Pointer : public FrontendTest {
 protected:
  static Screenshot PointersAlone() {
    DrawFrame(PointerRender);
    return Screenshot();
  }

  // How bright the body of a pointer at that place is.
  static int Brightness(float x, float y) {
    // Samples a little right of and below the given place, inside the pointer's body. The sum runs
    // from 0 to 765.
    const Rgb colour = PointersAlone().At(x + 0.012f, y + 0.025f);
    return colour.r + colour.g + colour.b;
  }
};

TEST_F(Pointer, EachStateHasItsRemotesAndItsPointers) {
  Remote& second = PlugRemote(1);
  m_remote->PointAt(0.2f, 0.2f);
  second.PointAt(0.7f, 0.7f);
  enum Look { kHidden, kFaint, kSolid };
  const auto look = [](int brightness) {
    // The inactive pointer is drawn, but dimmer than 400; black means that no pointer was drawn.
    return brightness == 0 ? kHidden : brightness < 400 ? kFaint : kSolid;
  };
  const struct {
    ePointerState state;
    bool firstPoints, secondPoints;
    Look first, second;
  } kCases[] = {
      {kPointerBothPlayer1Active, true, true, kSolid, kFaint},
      {kPointerBothPlayer2Active, true, true, kFaint, kSolid},
      {kPointerPlayer1, true, false, kSolid, kHidden},
      {kPointerHomeMenu, true, true, kHidden, kHidden},
      {kPointerOff, false, false, kHidden, kHidden},
  };
  // In the home menu state both remotes still point although neither pointer is drawn, so pointing
  // and drawing are checked apart.
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.state);
    PointerSetState(expected.state);
    RunFrames(4);
    // Sparks left from the previous state could light the sampled spot and make a hidden pointer
    // look faint.
    PointerKillParticles();
    EXPECT_EQ(m_remote->pointing, expected.firstPoints);
    EXPECT_EQ(second.pointing, expected.secondPoints);
    EXPECT_EQ(look(Brightness(0.2f, 0.2f)), expected.first);
    EXPECT_EQ(look(Brightness(0.7f, 0.7f)), expected.second);
  }
}

TEST_F(Pointer, BuzzesOnceForEachNewObjectAndThenRests) {
  const auto buzzesAt = [this](int object, int framesAfter) {
    PointerSetObject(object);
    const bool buzzes = m_remote->rumbling;
    RunFrames(framesAfter);
    return buzzes;
  };
  EXPECT_TRUE(buzzesAt(1, 4));
  // Four frames after the first buzz the pointer is still resting, so object 2 is noted without
  // one. It is then no longer new, which is why it stays silent later until the pointer has been
  // on nothing.
  EXPECT_FALSE(buzzesAt(2, 12)) << "still resting";
  EXPECT_FALSE(buzzesAt(2, 1)) << "recorded during the rest";
  EXPECT_FALSE(buzzesAt(kNoPointerObject, 1));
  EXPECT_TRUE(buzzesAt(2, 16));
  PointerLockObject(true);
  // While locked, the new object is not even noted, so it still counts as new after the lock is
  // lifted.
  EXPECT_FALSE(buzzesAt(3, 1));
  PointerLockObject(false);
  EXPECT_TRUE(buzzesAt(3, 1));
}

TEST_F(Pointer, ARemoteThatLosesItsPointerStopsBuzzing) {
  Remote& second = PlugRemote(1);
  PointerSetState(kPointerBothPlayer2Active);
  RunFrames(2);
  PointerNudge();
  EXPECT_TRUE(second.rumbling);
  PointerSetState(kPointerPlayer1);
  // No frame runs in between: the change of state itself has to stop the motor.
  EXPECT_FALSE(second.rumbling);
}

TEST_F(Pointer, LeavesATrailOnlyWhenItMoves) {
  // The pointer ends to the right of this area, so any light in it comes from the trail and not
  // from the pointer.
  constexpr Area kPath = {0.2f, 0.45f, 0.7f, 0.6f};
  for (float x = 0.1f; x < 0.8f; x += 0.05f) {
    m_remote->PointAt(x, 0.5f);
    RunFrames(1);
  }
  RunFrames(2);
  EXPECT_GT(PointersAlone().Lit(kPath), 0.05f);
  RunFrames(60);
  EXPECT_EQ(PointersAlone().Lit(kPath), 0.0f);
}

using Swipe = FrontendTest;

TEST_F(Swipe, ShedsSparksAlongItsBarAndLetsThemDieWhenSwitchedOff) {
  SwipeEffect swipe(fe(), *g_SwipeEffectParticleSet);
  const auto run = [&swipe](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The timer must tick before the update for time to pass, and the position is given anew in
      // each frame.
      TickTimer();
      swipe.Update();
      swipe.SetPos(0.5f);
      DrawFrame([&swipe] { swipe.Render(); });
    }
    return Screenshot();
  };
  swipe.SetDir(SwipeEffect::kLeft);
  swipe.SwitchOn();
  const Screenshot on = run(20);
  EXPECT_EQ(on.Lit({0.499f, 0, 0.501f, 1}), 1.0f);
  EXPECT_EQ(on.Lit({0.6f, 0, 1, 1}), 0.0f);
  // The two strips lie equally far from the bar at 0.5, so a difference between them is the
  // direction of the glow.
  EXPECT_GT(on.Lit({0.43f, 0, 0.44f, 1}), on.Lit({0.56f, 0, 0.57f, 1})) << "the glow trails left";

  swipe.SwitchOff();
  const Screenshot sparks = run(1);
  // One frame after switching off the bar is gone, but sparks remain near both ends of where it
  // stood. Twenty frames later they have died too.
  EXPECT_GT(sparks.Lit({0.45f, 0, 0.55f, 0.1f}), 0.0f);
  EXPECT_GT(sparks.Lit({0.45f, 0.9f, 0.55f, 1}), 0.0f);
  EXPECT_EQ(run(20).Lit(), 0.0f);
}

using SparkPool = ConsoleTest;

TEST_F(SparkPool, NeverReplacesALivingSpark) {
  FEParticleType type = {1, 1, 0.5f, 0.5f, 0.1f, 0.1f};
  FEParticleSet set(type, 2);
  FEParticleEmitter emitter(set);
  // Three sparks are asked for with room for two. The third is dropped, and both living ones keep
  // their places.
  for (const float x : {1.0f, 2.0f, 3.0f}) {
    emitter.m_position.x = x;
    emitter.Emit();
  }
  EXPECT_EQ(set.Particles()[0].m_position.x, 1.0f);
  EXPECT_EQ(set.Particles()[1].m_position.x, 2.0f);

  FEParticle spark = set.Particles()[0];
  // Half of its life has passed, so the size is midway between 0.5 and 0.1, which is 0.3, and the
  // alpha has fallen to a half.
  spark.Update(0.5f);
  EXPECT_FLOAT_EQ(spark.m_alpha, 0.5f);
  EXPECT_FLOAT_EQ(spark.m_size, 0.3f);
}

}  // namespace
}  // namespace test
