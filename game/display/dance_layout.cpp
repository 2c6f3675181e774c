#include "game/display/dance_layout.h"

#include "engine/util/text.h"
#include "game/display/layout_script.h"

namespace GLMRGame {
namespace {

using namespace GLMRScoreManager;

constexpr const char* kPositionsScript = "OSD/scripts/OSDgfxPos.lua";

// Each of these three groups is taken whole or not at all.

void ReadEmitters(LayoutScript& script, HeldStarEmitters& emitters) {
  if (!script.HasFields({"LeftHeldStarEmitterX", "LeftHeldStarEmitterY", "RightHeldStarEmitterX",
                         "RightHeldStarEmitterY", "EmitterDirectionLeft",
                         "EmitterDirectionRight"})) {
    return;
  }
  emitters.direction[kLeftSide] = script.GetPair("EmitterDirectionLeft");
  emitters.direction[kRightSide] = script.GetPair("EmitterDirectionRight");
  script.ReadPoint("LeftHeldStarEmitterX", "LeftHeldStarEmitterY", emitters.position[kLeftSide]);
  script.ReadPoint("RightHeldStarEmitterX", "RightHeldStarEmitterY", emitters.position[kRightSide]);
}

void ReadProps(LayoutScript& script, PropPositions& props, qorMath::vector3& tag) {
  if (!script.HasFields({"PropLeftFootXPos", "PropRightFootXPos", "PropFootYPos", "PropDecayRate",
                         "PropAlphaDecayRate", "PropMoveSpeed"})) {
    return;
  }
  script.ReadField("PropLeftFootXPos", props.x[kLeftSide], gScreenScaleX);
  script.ReadField("PropRightFootXPos", props.x[kRightSide], gScreenScaleX);
  script.ReadField("PropFootYPos", props.y, gScreenScaleY);
  script.ReadField("PropDecayRate", props.life);
  script.ReadField("PropAlphaDecayRate", props.alphaDecay);
  script.ReadField("PropMoveSpeed", props.rise, gScreenScaleY);
  script.ReadPoint("LeftSideHoldTextX", "LeftSideHoldTextY", props.holdText[kLeftSide]);
  script.ReadPoint("RightSideHoldTextX", "RightSideHoldTextY", props.holdText[kRightSide]);
  script.ReadPoint("TagPosX", "TagPosY", tag);
}

void ReadScore(LayoutScript& script, ScorePositions& positions) {
  if (!script.HasFields({"ScorePosX", "ScorePosY", "ComboScorePosX", "ComboScorePosY"})) return;
  script.ReadPoint("ScorePosX", "ScorePosY", positions.score);
  script.ReadPoint("ComboScorePosX", "ComboScorePosY", positions.comboScore);

  if (!script.PushTableField("comboStarPositions")) return;
  for (int star = 0; star < kMaxComboMultiplier; ++star) {
    char key[16];
    FormatText(key, "Star_%i", star);
    if (!script.PushTableField(key)) continue;
    script.ReadPoint("x", "y", positions.comboStars[star]);
    script.Pop();
  }
  script.Pop();
}

}  // namespace

void DanceLayout::SetupScorePositions() {
  LayoutScript script(kPositionsScript);
  script.ForEachPlayer("ScoreOSDPositions", [&](int player) {
    ScoreLayout& layout = m_ScoreLayout[player];
    ReadEmitters(script, layout.emitters);
    ReadProps(script, layout.props, gPlayerTagPos[player]);
    ReadScore(script, layout.score);
    script.HasFields({"WiiHeadPositionX", "WiiHeadPositionY"});
  });
}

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
  script.ReadGlobal("TagDisplayTime", gPlayerTagDisplayTime);
}

void DanceLayout::SetupBSplines() {
  LayoutScript script("OSD/scripts/globals.lua");
  script.ForEachPlayer("PlayerSplinePositions", [&](int player) {
    PerFoot<qorMath::vector3>& masks = gTrackMaskPos[player];
    script.ReadPoint("LeftPointTrackMaskX", "LeftPointTrackMaskY", masks[kLeftFoot]);
    script.ReadPoint("RightPointTrackMaskX", "RightPointTrackMaskY", masks[kRightFoot]);
    m_bzPlayerTrackCurve[player][kRightFoot] = script.GetCurve("RightPoint");
    m_bzPlayerTrackCurve[player][kLeftFoot] = script.GetCurve("LeftPoint");
    m_bzPlayerExitCurve[player][kRightFoot] = script.GetCurve("RightExitPoint");
    m_bzPlayerExitCurve[player][kLeftFoot] = script.GetCurve("LeftExitPoint");
  });
}

}  // namespace GLMRGame
