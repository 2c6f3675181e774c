// The bits by which the judging tells the score manager what kind of step it judged.
#pragma once

namespace GLMRScoreManager {

enum HitTypeBit : unsigned {
  kHitFlair = 0x1,
  kHitLinked = 0x2,  // The other step of the pair has been hit already.
  kHitLeftFoot = 0x20,
  kHitRightFoot = 0x40,
  kHitUp = 0x100,
  kHitRight = 0x200,
  kHitDown = 0x400,
  kHitLeft = 0x800,
};

// In the order of GLMRGame::Direction.
inline constexpr unsigned kHitDirections[] = {kHitUp, kHitRight, kHitDown, kHitLeft};

// Scores are kept by side of the screen, which runs the other way from GLMRGame::Foot.
enum Side : int { kLeftSide, kRightSide };
inline constexpr int kNumSides = 2;

constexpr Side SideOf(unsigned hitType) { return hitType & kHitLeftFoot ? kLeftSide : kRightSide; }

}  // namespace GLMRScoreManager
