-- The lanes, in pixels. Only player one's left lane is given; the other three mirror it.
-- The pictures of the lanes are drawn from this script too.

local width, height = 640, 448

-- A curve is its start, the start's control point, its end, and the end's control point. Steps
-- travel from the end to the start; with the points evenly spaced in x, they keep a steady speed.
local approach = { { 284, 378 }, { 180, 378 }, { -28, 330 }, { 76, 366 } }
-- A late step carries on past the dock at the same speed. The curve then turns back, so that the
-- front of a gesture's strip, which runs all of it, ends at the dock like the strip's tail.
local exit = { { 284, 378 }, { 284, 378 }, { 284, 378 }, { 388, 378 } }

HoldStripTop, HoldStripHeight = 318, 72

local function lanes(upside_down)
  local player = {}
  for side, mirrored in pairs({ Left = false, Right = true }) do
    local function place(point)
      return { mirrored and width - point[1] or point[1], upside_down and height - point[2] or point[2] }
    end
    for i = 1, 4 do
      player[side .. "Point" .. i] = place(approach[i])
      player[side .. "ExitPoint" .. i] = place(exit[i])
    end
    player[side .. "PointTrackMaskX"] = mirrored and width or 0
    player[side .. "PointTrackMaskY"] = upside_down and height - HoldStripTop - HoldStripHeight or HoldStripTop
  end
  return player
end

PlayerSplinePositions = { PlayerOne = lanes(false), PlayerTwo = lanes(true) }
