/*
 * Fills the shared layout globals and DanceLayout's static tables from Lua scripts. Each
 * script-reading setup opens its own script and hands the destinations to the reader, many of them
 * with the horizontal or vertical screen scale. The per-player setups run a lambda for each
 * player's table, and the helpers read the fields of whichever table is current, so they work only
 * inside that loop. The hand poses are the exception: they are built in and need no script.
 */
#include "game/display/dance_layout.h"

#include "engine/util/text.h"
#include "game/display/layout_script.h"

namespace GLMRGame {
namespace {

using namespace GLMRScoreManager;

constexpr const char* kPositionsScript = "OSD/scripts/OSDgfxPos.lua";

// Each of these three groups is taken whole or not at all.

void ReadEmitters(LayoutScript& script, HeldStarEmitters& emitters) {
  // All six names are checked before the first write, so a table that lacks one leaves the
  // emitters exactly as they were.
  if (!script.HasFields({"LeftHeldStarEmitterX", "LeftHeldStarEmitterY", "RightHeldStarEmitterX",
                         "RightHeldStarEmitterY", "EmitterDirectionLeft",
                         "EmitterDirectionRight"})) {
    return;
  }
  // Directions are pairs rather than places on the screen, so no scale goes with them.
  emitters.m_emitterDirectionLeft = script.GetPair("EmitterDirectionLeft");
  emitters.m_emitterDirectionRight = script.GetPair("EmitterDirectionRight");
  script.ReadField("LeftHeldStarEmitterX", emitters.m_leftHeldStarEmitterX, gScreenScaleX);
  script.ReadField("LeftHeldStarEmitterY", emitters.m_leftHeldStarEmitterY, gScreenScaleY);
  script.ReadField("RightHeldStarEmitterX", emitters.m_rightHeldStarEmitterX, gScreenScaleX);
  script.ReadField("RightHeldStarEmitterY", emitters.m_rightHeldStarEmitterY, gScreenScaleY);
}

void ReadProps(LayoutScript& script, PropPositions& props, qorMath::vector3& tag) {
  // The check covers the six prop values. The hold text and the tag position read further down do
  // not decide whether the group is taken.
  if (!script.HasFields({"PropLeftFootXPos", "PropRightFootXPos", "PropFootYPos", "PropDecayRate",
                         "PropAlphaDecayRate", "PropMoveSpeed"})) {
    return;
  }
  script.ReadField("PropLeftFootXPos", props.m_propPositionsLFootX, gScreenScaleX);
  script.ReadField("PropRightFootXPos", props.m_propPositionsRFootX, gScreenScaleX);
  script.ReadField("PropFootYPos", props.m_propPositionsY, gScreenScaleY);
  // The two decay rates are read without a scale, but the move speed is a vertical distance and
  // takes the Y scale.
  script.ReadField("PropDecayRate", props.m_propDecayRate);
  script.ReadField("PropAlphaDecayRate", props.m_propAlphaDecayRate);
  script.ReadField("PropMoveSpeed", props.m_propMoveSpeed, gScreenScaleY);
  script.ReadField("LeftSideHoldTextX", props.m_LeftSideHoldTextX, gScreenScaleX);
  script.ReadField("LeftSideHoldTextY", props.m_LeftSideHoldTextY, gScreenScaleY);
  script.ReadField("RightSideHoldTextX", props.m_RightSideHoldTextX, gScreenScaleX);
  script.ReadField("RightSideHoldTextY", props.m_RightSideHoldTextY, gScreenScaleY);
  script.ReadPoint("TagPosX", "TagPosY", tag);
}

void ReadScore(LayoutScript& script, ScorePositions& positions) {
  if (!script.HasFields({"ScorePosX", "ScorePosY", "ComboScorePosX", "ComboScorePosY"})) return;
  script.ReadField("ScorePosX", positions.m_scorePosX, gScreenScaleX);
  script.ReadField("ScorePosY", positions.m_scorePosY, gScreenScaleY);
  script.ReadField("ComboScorePosX", positions.m_comboScorePosX, gScreenScaleX);
  script.ReadField("ComboScorePosY", positions.m_comboScorePosY, gScreenScaleY);

  // The star table is optional: without it the score positions read above still stand. A failed
  // push leaves nothing to pop, hence the plain return.
  if (!script.PushTableField("comboStarPositions")) return;
  for (int star = 0; star < kMaxComboMultiplier; ++star) {
    char key[16];
    // Keys count from zero like the array, so Star_0 fills entry 0.
    FormatText(key, "Star_%i", star);
    // A gap in the numbering skips that star alone, keeps its old position and must not reach the
    // Pop below.
    if (!script.PushTableField(key)) continue;
    script.ReadPoint("x", "y", positions.m_ComboStarPositions[star]);
    script.Pop();
  }
  // Balances the push of comboStarPositions, so that the caller's loop finds the player's own
  // table current again.
  script.Pop();
}

}  // namespace

void DanceLayout::SetupScorePositions() {
  LayoutScript script(kPositionsScript);
  script.ForEachPlayer("ScoreOSDPositions", [&](int player) {
    ScoreLayout& layout = m_ScoreLayout[player];
    ReadEmitters(script, layout.emitters);
    // The tag position is stored in the script beside the props but kept in a global, outside the
    // player's ScoreLayout.
    ReadProps(script, layout.props, gPlayerTagPos[player]);
    ReadScore(script, layout.score);
    script.HasFields({"WiiHeadPositionX", "WiiHeadPositionY"});
  });
}

// These values are separate globals in the script, with the player spelled out in each name, so
// there is no per-player loop here.
void DanceLayout::SetupTrackPositions() {
  LayoutScript script(kPositionsScript);
  script.ReadGlobal("PlayerOneTrackPosX", gPlayerOneTrackPosX, gScreenScaleX);
  script.ReadGlobal("PlayerOneTrackPosY", gPlayerOneTrackPosY, gScreenScaleY);
  script.ReadGlobal("PlayerTwoTrackPosX", gPlayerTwoTrackPosX, gScreenScaleX);
  script.ReadGlobal("PlayerTwoTrackPosY", gPlayerTwoTrackPosY, gScreenScaleY);
  script.ReadGlobal("PlayerOnePedistalPosX", gPedistalPos[kPlayerOne].x, gScreenScaleX);
  script.ReadGlobal("PlayerOnePedistalPosY", gPedistalPos[kPlayerOne].y, gScreenScaleY);
  script.ReadGlobal("PlayerTwoPedistalPosX", gPedistalPos[kPlayerTwo].x, gScreenScaleX);
  script.ReadGlobal("PlayerTwoPedistalPosY", gPedistalPos[kPlayerTwo].y, gScreenScaleY);
  // A duration, so it takes no screen scale.
  script.ReadGlobal("TagDisplayTime", gPlayerTagDisplayTime);
}

void DanceLayout::SetupBSplines() {
  LayoutScript script("OSD/scripts/globals.lua");
  script.ForEachPlayer("PlayerSplinePositions", [&](int player) {
    PerFoot<qorMath::vector3>& masks = gTrackMaskPos[player];
    script.ReadPoint("LeftPointTrackMaskX", "LeftPointTrackMaskY", masks[kLeftFoot]);
    script.ReadPoint("RightPointTrackMaskX", "RightPointTrackMaskY", masks[kRightFoot]);
    for (Foot foot : {kRightFoot, kLeftFoot}) {
      const bool right = foot == kRightFoot;
      // The prefix chooses the fields: a right foot reads RightPoint here and RightExitPoint
      // below. The call returns the curve and also receives the array that keeps its four points.
      m_bzPlayerTrackCurve[player][foot] =
          script.ReadCurve(right ? "RightPoint" : "LeftPoint", m_vbzPoints[player][foot]);
      m_bzPlayerExitCurve[player][foot] = script.ReadCurve(
          right ? "RightExitPoint" : "LeftExitPoint", m_vbzExitPoints[player][foot]);
    }
  });
}

// One index across the four arrays describes one pose: entry 4 has offset (0.04, 0.02), angle 0
// and action 3. Entries 7 to 13 mirror 0 to 6, with the sign of X flipped and the angle taken from
// a full turn. Entries 9 and 10 mirror 3 and 2, in that swapped order: 6.2832 - 1.6057 gives the
// 4.6775 of entry 9. Change both halves together to keep the symmetry.
void DanceLayout::InitWaveData() {
  gHandOffsetX = {0.04f,  0.03f,  -0.08f, 0.08f, 0.04f,  0.04f,  0.04f,
                  -0.04f, -0.03f, -0.08f, 0.08f, -0.04f, -0.04f, -0.04f};
  gHandOffsetY = {-0.05f, 0.07f, -0.02f, 0.04f,  0.02f,  -0.05f, 0.02f,
                  -0.05f, 0.07f, 0.04f,  -0.02f, -0.05f, 0.02f,  0.02f};
  gHandAngle = {0, 3.1416f, 4.7473f, 1.6057f, 0, 0, 0, 0, 3.1416f, 4.6775f, 1.5359f, 0, 0, 0};
  gHandAction = {0, 0, 0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 3, 2};
}

}  // namespace GLMRGame
