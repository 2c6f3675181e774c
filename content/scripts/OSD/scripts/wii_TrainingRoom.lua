-- Where the training room's feet and statistics stand, in pixels, and the names of their pictures.
-- The floor mats in the presenter's video are drawn round these targets.

local directions = { "Up", "Right", "Down", "Left" }

-- A foot walks 0.45 of the screen in a second, so each of these takes about a fifth of one.
local strides = {
  Up = { 0, -42 }, Right = { 52, 0 }, Down = { 0, 42 }, Left = { -52, 0 }, Neutral = { 0, 0 },
}
local left_x, right_x, feet_y = 188, 452, 196

TargetPositions = { TrainingFootTextures = {} }
for name, stride in pairs(strides) do
  local y = feet_y + stride[2]
  -- "LeftFoot" is the key of the first foot, the Remote's, which stands on the right.
  TargetPositions[name .. "Position"] = {
    LeftFoot = { x = right_x + stride[1], y = y },
    RightFoot = { x = left_x + stride[1], y = y },
  }
  TargetPositions.TrainingFootTextures["WiiMote_" .. name] = "right_" .. name
  TargetPositions.TrainingFootTextures["WiiChuck_" .. name] = "left_" .. name
end

-- A row has two lines. Hit and Accuracy are the top right corners of their labels; the feet are the
-- middles of the two columns.
local first_row_y, row_spacing, line_height, labels_end = 122, 72, 24, 168

TrainingRoomStatsPositions, ArrowPositions = {}, {}
for row, name in ipairs(directions) do
  local y = first_row_y + (row - 1) * row_spacing
  TrainingRoomStatsPositions[name] = {
    Hit = { x = labels_end, y = y - line_height },
    Accuracy = { x = labels_end, y = y },
    LeftFoot = { x = 212, y = y },
    RightFoot = { x = 282, y = y },
  }
  ArrowPositions[name] = { ArrowTexture = "TrainingArrow_" .. name }
end
