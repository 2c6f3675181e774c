-- The lanes and what stands on them. Each picture is of player one's left lane; the game mirrors it.

local glitter = require("theme.glitter")
local layout = require("layout_script")
local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")
local steps = require("theme.steps")

local splines = layout("globals")
local lane = splines.PlayerSplinePositions.PlayerOne
local dock, near, edge, far = lane.LeftPoint1, lane.LeftPoint2, lane.LeftPoint3, lane.LeftPoint4
local strip_top = splines.HoldStripTop
local frame_top = layout("OSDgfxPos").PlayerOneTrackPosY

local half_screen, screen_bottom, half_lane = 320, 448, 28

-- From the middle of the screen to its edge, `drop` below the line that the steps follow.
local function course(c, drop)
  drop = drop or 0
  c:move(half_screen + 2, dock[2] + drop):line(dock[1], dock[2] + drop)
  return c:curve(near[1], near[2] + drop, far[1], far[2] + drop, edge[1], edge[2] + drop)
end

local function below(c, drop)
  return course(c, drop):line(edge[1], screen_bottom):line(half_screen + 2, screen_bottom):close()
end

steps.texture("textures/frame_corner", half_screen, screen_bottom - frame_top, function(c)
  c:translate(0, -frame_top)
  below(c, -half_lane):fill(palette.night, 0.62)
  below(c, half_lane):fill(paint.vertical(360, screen_bottom, palette.plum, palette.indigo, palette.night), 0.8)
  glitter.sparkles(c, 6, 384, 56, 58, 7, 4)
  course(c):stroke(palette.lilac, 1, 0.16)
  for _, drop in ipairs({ -half_lane, half_lane }) do
    course(c, drop):stroke(paint.horizontal(0, half_screen, palette.gold_dark, palette.gold, palette.gold_light), 1.6)
  end
end)

-- Added under the frame of whoever leads.
steps.texture("textures/frame_corner_glow", half_screen, screen_bottom - frame_top, function(c)
  c:paint(palette.black):translate(0, -frame_top)
  below(c, half_lane):fill(palette.gold_dark)
  for width = 22, 4, -2 do
    course(c, -half_lane + 4):stroke(palette.gold, width, 0.16)
  end
end)

steps.texture("textures/pedestal", 160, 80, function(c)
  local function plate() return c:rect(10, 6, 140, 68, 34) end
  c:glow(palette.night, 3, function() plate():fill(palette.night) end)
  plate():fill(paint.radial(80, 40, 75, palette.violet, palette.indigo))
  plate():stroke(paint.gold(6, 74), 2.5)
  glitter.sparkle(c, 80, 17, 6, palette.gold_light)
  glitter.sparkle(c, 80, 63, 6, palette.gold_light)
end)

-- A strip serves both feet and is mirrored both ways, so it can show neither foot nor direction.
for suffix, colour in pairs({ [""] = palette.lilac, _flair = palette.gold }) do
  for _, direction in ipairs({ "up", "right", "down", "left" }) do
    steps.texture("textures/curve_" .. direction .. suffix, half_screen, splines.HoldStripHeight, function(c)
      c:translate(0, -strip_top)
      course(c):stroke(palette.white, 20)
      course(c):stroke(paint.darker(colour, 0.3), 16)
      course(c):stroke(colour, 10)
      course(c:dash(0.1, 12)):stroke(palette.white, 4.5)
    end)
  end
end

pictures.frontend("dot", 16, 16, function(c)
  c:circle(8, 8, 7.5):fill({ radial = { 8, 8, 7.5 }, 0.55, palette.white, 1, paint.alpha(palette.white, 0) })
end)

for player = 1, 2 do
  steps.texture("textures/P" .. player, 112, 32, function(c)
    c:rect(4, 3, 104, 26, 13):fill_stroke(paint.gold(3, 29), palette.night, 2)
    c:text("PLAYER " .. player, 56, 16, { font = "black", size = 17, align = "centre", paint = palette.indigo })
  end)
end
