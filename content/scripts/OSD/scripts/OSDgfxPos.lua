-- Where the pieces of the dance display stand, in pixels. Player one's lie along the bottom of the
-- screen and player two's along the top.

local height = 448

-- The top-left corners of the frames.
PlayerOneTrackPosX, PlayerOneTrackPosY = 0, 300
PlayerTwoTrackPosX, PlayerTwoTrackPosY = 0, 0

-- Player one's pedestal is placed by its centre, player two's by its top-left corner.
PlayerOnePedistalPosX, PlayerOnePedistalPosY = 320, 378
PlayerTwoPedistalPosX, PlayerTwoPedistalPosY = 240, 30

-- Counted down twice as fast as the clock.
TagDisplayTime = 6

local function score_display(upside_down)
  local function y(value) return upside_down and height - value or value end
  local up = upside_down and -1 or 1
  local score_y = y(429)

  return {
    ScorePosX = 320, ScorePosY = score_y,
    ComboScorePosX = 320, ComboScorePosY = score_y,
    comboStarPositions = {
      Star_0 = { x = 320, y = score_y },
      Star_1 = { x = 224, y = score_y },
      Star_2 = { x = 251, y = score_y },
      Star_3 = { x = 389, y = score_y },
      Star_4 = { x = 416, y = score_y },
    },

    -- The signs that grade a step: seconds of life, then alpha and pixels for each frame.
    PropLeftFootXPos = 258, PropRightFootXPos = 382, PropFootYPos = y(333),
    PropDecayRate = 0.6, PropAlphaDecayRate = 0.07, PropMoveSpeed = 0.5 * up,

    -- A hold's sparks leave the rim of the pedestal, clear of a gesture's arrows. Its points are printed
    -- outwards from these top corners.
    LeftHeldStarEmitterX = 240, LeftHeldStarEmitterY = y(396),
    RightHeldStarEmitterX = 400, RightHeldStarEmitterY = y(396),
    EmitterDirectionLeft = { -0.8, 0.6 * up }, EmitterDirectionRight = { 0.8, 0.6 * up },
    LeftSideHoldTextX = 134, LeftSideHoldTextY = y(425) - 11,
    RightSideHoldTextX = 506, RightSideHoldTextY = y(425) - 11,

    TagPosX = 320, TagPosY = y(322),
    WiiHeadPositionX = 320, WiiHeadPositionY = y(378),
  }
end

ScoreOSDPositions = { PlayerOne = score_display(false), PlayerTwo = score_display(true) }
