-- The timing of every dance.

-- Seconds. A press or a release counts within half of its area either way.
HitArea = 0.2
ReleaseArea = 0.2

-- A step travels this much of its lane in a second. It must be off the screen when it is
-- LookAhead seconds away.
SplineWeight = 0.7
LookAhead = 1.65
LookBehind = 0.75

-- Pixels that a missed step falls in a frame.
MissHitDropOffSpeed = 4
-- From a missed hold's arrow to the top of its strip: where the strip lies when the arrow is docked.
HeldTrackDropOffOffsetP1 = -60
HeldTrackDropOffOffsetP2 = -12
