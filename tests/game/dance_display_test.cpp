// What a dance shows, looked at on the screen. The video behind it is black.
#include <gtest/gtest.h>

#include "engine/particles/particle_manager.h"
#include "game/display/emitters.h"
#include "game/display/special_effects.h"
#include "tests/support/auto_player.h"
#include "tests/support/dance_rig.h"
#include "tests/support/reports.h"
#include "tests/support/screen.h"

namespace {

using namespace GLMRGame;
using namespace test::notes;
using qorMath::vector3;
using test::AutoPlayer;
using test::DanceRig;
using test::MidiTrack;
using test::Rgb;
using test::Screenshot;

// The channels run from 0 to 255. Each colour test also sets an upper bound on a channel, so that
// white passes none of them; IsBright looks only at the sum and takes any hue.
bool IsTeal(Rgb c) { return c.g > 170 && c.b > 170 && c.r < 130; }
bool IsRose(Rgb c) { return c.r > 200 && c.g < 150 && c.b > 110; }
bool IsGold(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 140; }
bool IsBright(Rgb c) { return c.r + c.g + c.b > 500; }

MidiTrack Showcase() {
  return MidiTrack()
      .Tempo(0)
      .Note(4000, kLeftFootUp, 1500)
      .Note(4500, kRightFootDown)
      .Note(5000, kRightFootLeft, kTap, kFlair)
      .Note(6000, kLeftFootRight)
      .Note(8000, kTwist, 3000);
}

// The colour on a lane where a step stands `seconds` before it is due.
Rgb OnLane(const Screenshot& screen, Players player, Foot foot, float seconds) {
  // The curve's parameter is 0 where a step is due and grows by 0.7 for each second before that,
  // so a step 0.2 s away stands at 0.14.
  const vector3 at = DanceManager::m_bzPlayerTrackCurve[player][foot].GetPosition(0.7f * seconds);
  return screen.At(at.x, at.y);
}

TEST(DanceDisplayTest, EachPlayersStepsComeDownTheLaneOfTheirFoot) {
  DanceRig rig({.charts = {Showcase(), Showcase()}, .videoSeconds = 14.0f});
  const AutoPlayer one(0, rig.remote(0));
  const AutoPlayer two(1, rig.remote(1), {.lateness = 0.03f});
  rig.RunUntil(2.0f);
  EXPECT_GT(Screenshot().Lit({0.45f, 0.7f, 0.55f, 0.73f}), 0.9f) << "player one's tag";
  test::KeepScreenshot("dance_tags");
  rig.RunUntil(3.8f);
  const Screenshot screen;
  test::KeepScreenshot("dance_two_players");

  for (Players player : ActivePlayers()) {
    // At 3.8 s the hold due at 4.0 is 0.2 s away, and 0.9 s looks at 4.7, within its length of 4.0
    // to 5.5. On the other lane the step at 4.5 is 0.7 s away and the flair step at 5.0 is 1.2 s
    // away, with nothing due at 4.2.
    EXPECT_TRUE(IsTeal(OnLane(screen, player, kLeftFoot, 0.2f)));
    EXPECT_TRUE(IsBright(OnLane(screen, player, kLeftFoot, 0.9f))) << "the hold's strip";
    EXPECT_TRUE(IsRose(OnLane(screen, player, kRightFoot, 0.7f)));
    EXPECT_TRUE(IsGold(OnLane(screen, player, kRightFoot, 1.2f)));
    EXPECT_FALSE(IsBright(OnLane(screen, player, kRightFoot, 0.4f)));
  }
  // Only a black video lets this demand that no pixel at all is lit across the middle third.
  EXPECT_EQ(screen.Lit({0.0f, 0.33f, 1.0f, 0.67f}), 0.0f) << "the couple's place";

  // These pictures are only kept to be looked at. The whole second is the name, so the times must
  // differ in it.
  for (float time : {5.1f, 6.1f, 7.4f, 9.0f}) {
    rig.RunUntil(time);
    test::KeepScreenshot("dance_two_players_" + std::to_string(static_cast<int>(time)));
  }
}

TEST(DanceDisplayTest, OnePlayerHasOnlyTheLowerLanesAndTheyLeaveAfterTheLastNote) {
  DanceRig rig({.charts = {Showcase()}, .videoSeconds = 14.0f});
  // No player is made, so by now the hold due at 4.0 s has been missed.
  rig.RunUntil(4.2f);
  test::KeepScreenshot("dance_missed_hold");
  EXPECT_GT(Screenshot().LitBounds().top, 0.66f);
  rig.RunToTheEnd();
  EXPECT_EQ(Screenshot().Lit(), 0.0f);
}

TEST(DanceDisplayTest, AHoldThatWasTakenLateLeavesNothingInTheDock) {
  DanceRig rig({.charts = {MidiTrack().Tempo(0).Note(2000, kLeftFootUp, 1000)}});
  const AutoPlayer player(0, rig.remote(), {.lateness = 0.08f, .release = -0.08f});
  rig.RunUntil(3.6f);
  // Without a good release there would be no finished hold to look for. The check below on head
  // and tail likewise makes sure that there is a gap between them in which a left-over strip would
  // show.
  ASSERT_EQ(rig.scores().m_nGoodReleases, 1);
  const vector3 head = DanceManager::m_Dance[kPlayerOne]->m_HeadPos[0];
  const vector3 tail = DanceManager::m_Dance[kPlayerOne]->m_TailPos[0];
  ASSERT_GT(head.x - tail.x, 0.01f);
  EXPECT_FALSE(IsBright(Screenshot().At(0.5f * (head.x + tail.x), head.y)));
}

TEST(DanceDisplayTest, AGestureShowsItsCardOnlyWhileItLasts) {
  DanceRig rig({.charts = {Showcase()}, .videoSeconds = 14.0f});
  const AutoPlayer player(0, rig.remote());
  // The twist runs from 8.0 to 11.0 s, so the screen is looked at just before, during and just
  // after it.
  for (const auto& [time, shown] : {std::pair{7.9f, false}, {9.2f, true}, {11.4f, false}}) {
    rig.RunUntil(time);
    EXPECT_EQ(Screenshot().Lit({0.4f, 0.45f, 0.6f, 0.55f}) > 0.9f, shown) << time;
    if (shown) test::KeepScreenshot("dance_gesture");
  }
}

TEST(DanceDisplayTest, TheShownScoreAndStarsCatchUpGradually) {
  MidiTrack chart = MidiTrack().Tempo(0).Note(20000, kLeftFootUp);
  // Fifteen steps from 2.0 to 6.2 s, on alternate feet, are enough to bring the multiplier to 3.
  for (int i = 0; i < 15; ++i) chart.Note(2000 + 300 * i, i % 2 ? kLeftFootUp : kRightFootUp);
  DanceRig rig({.charts = {chart}, .videoSeconds = 22.0f});
  {
    // The player lives only in this block. Once it is gone nobody takes the step at 20 s, and that
    // miss brings the multiplier down.
    const AutoPlayer player(0, rig.remote());
    rig.RunUntil(6.3f);
  }
  EXPECT_EQ(rig.scores().GetShownMultiplier(), 3);
  EXPECT_LT(rig.scores().GetShownScore(), rig.scores().m_iScore);

  // The miss takes the real multiplier from 3 to 1 at once, but the shown one gives up a star at a
  // time, here within about a third of a second.
  for (const auto& [time, stars] : {std::pair{20.25f, 3}, {20.43f, 2}, {20.6f, 1}}) {
    rig.RunUntil(time);
    EXPECT_EQ(rig.scores().GetShownMultiplier(), stars) << time;
  }
  EXPECT_EQ(rig.scores().GetShownScore(), rig.scores().m_iScore);
}

TEST(DanceDisplayTest, TooManyEffectsAreDroppedUntilOthersHaveEnded) {
  DanceRig rig({.charts = {Showcase()}});
  SpecialEffectsManager& effects = *DanceManager::m_SEMan;
  // Forty effects in all, ten of each type. They all fit, and the next one is refused with a
  // single report.
  const auto fill = [&] {
    for (int i = 0; i < 10; ++i) {
      for (int type : {0, 5, kFlairEffect, 7}) effects.AddEffect(0, kPlayerOne, type);
    }
  };
  fill();
  EXPECT_EQ(test::TakeReports("busy"), 0);
  effects.AddEffect(0, kPlayerOne, kPlainHitEffect);
  EXPECT_EQ(test::TakeReports("busy"), 1);
  // Gives the first forty time to end, so that the same number can be added again.
  rig.RunFrames(32);
  fill();
}

TEST(DanceDisplayTest, AKeptEmitterLeavesTheNextUserOfItsPlaceAlone) {
  DanceRig rig({.charts = {Showcase()}});
  KeptEmitter first;
  KeptEmitter second;
  first.Start("FlairTrail_0", {});
  const qorParticleEmitter* place = first.Get();
  // Frees the place without telling the first emitter, which still remembers it.
  qorParticleMgr::KillAllOfType("FlairTrail_0");
  second.Start("FlairTrail_0", {});
  // The second must land in the very same place, or the check below would say nothing about a
  // stale emitter.
  ASSERT_EQ(second.Get(), place);

  first.Kill();
  EXPECT_TRUE(place->IsVisible() && place->IsSpawning());
}

}  // namespace
