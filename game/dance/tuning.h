// The timing of a dance. These are the values that hold where the tuning script is silent.
#pragma once

namespace GLMRGame {

// Widths in seconds: a press or a release counts within half of its window either way.
inline float gHitArea = 0.2f;
inline float gReleaseArea = 0.2f;

// Notes are judged and drawn from this many seconds before their time to this many after.
inline float gLookAhead = 2.0f;
inline float gLookBehind = 0.75f;

// How much of its lane a step travels in a second.
inline float gSplineWeight = 0.7f;

// Pixels that a missed step falls in a frame, and how far from it a missed hold's strip hangs.
inline float gDropOffSpeed = 10.0f;
inline float gTrackDropOffOffsetP1 = 0.1f;
inline float gTrackDropOffOffsetP2 = 0.1f;

// A developer's switch that makes every dance play itself.
inline bool gbWinEverything = false;

}  // namespace GLMRGame
