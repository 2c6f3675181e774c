-- The flight of a held step's star, in pixels. Only player one's left side is given; the other
-- three mirror it.

local width, height = 640, 448

-- A curve is its start, the start's control point, its end, and the end's control point. The star
-- waits at the end, between the lane and the edge of the screen, and flies to the start.
-- It keeps off the lane, where it would hide the next steps.
local to_score = { { 320, 428 }, { 280, 408 }, { 160, 424 }, { 190, 402 } }
local away = { { 110, 500 }, { 120, 440 }, { 160, 424 }, { 140, 400 } }

local function flights(upside_down)
  local player = {}
  for side, mirrored in pairs({ Left = false, Right = true }) do
    local function place(point)
      return { mirrored and width - point[1] or point[1], upside_down and height - point[2] or point[2] }
    end
    for i = 1, 4 do
      player[side .. "Point" .. i] = place(to_score[i])
      player[side .. "ExitPoint" .. i] = place(away[i])
    end
  end
  return player
end

PlayerHeldStarSplines = { PlayerOne = flights(false), PlayerTwo = flights(true) }
