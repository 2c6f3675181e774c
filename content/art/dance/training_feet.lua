-- The training room's shoe prints, which light up as they near a step, and the arrows of its
-- statistics.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")
local steps = require("theme.steps")

local DIRECTIONS = { "Up", "Right", "Down", "Left" }
local SIZE = 136
local BRIGHTEST = 4 -- The moment to step.

-- The path of a sole and its heel, round the origin.
local function shoe(c, side)
  c:save():scale(side == "right" and 1 or -1, 1):rotate(0.07)
  c:move(-5, -50):curve(12, -50, 24, -26, 23, -8):curve(22, 4, 17, 12, 16, 19):line(-13, 19)
  c:curve(-13, 8, -22, -2, -22, -18):curve(-22, -36, -16, -50, -5, -50):close()
  c:move(-14, 26):line(17, 26):curve(20, 58, -17, 58, -14, 26):close()
  return c:restore()
end

local function draw_shoe(c, side, colour, rim)
  shoe(c, side):stroke(palette.night, 8)
  shoe(c, side):stroke(rim, 4.5)
  shoe(c, side):fill(paint.vertical(-50, 50, paint.lighter(colour, 0.3), colour, paint.darker(colour, 0.25)))
end

local function draw_stepping(c, side, direction, level)
  local colour, lit = steps.colour[side], level / BRIGHTEST
  glitter.light(c, 0, 0, SIZE / 2, colour, lit)
  if level == BRIGHTEST then
    c:glow(palette.white, 7, function() shoe(c, side):fill_stroke(palette.white, palette.white, 14) end)
    glitter.sparkle(c, -38, -38, 13, palette.gold_light)
    glitter.sparkle(c, 38, 30, 10, palette.gold_light)
  end
  draw_shoe(c, side, paint.lighter(colour, 0.45 * lit), palette.white)
  steps.arrow_path(c, direction, 0, -14, 30 + 2 * level):fill(palette.indigo, 0.6 + 0.4 * lit)
end

local function foot_picture(name, draw)
  steps.texture("textures/Wii/TrainingRoom/" .. name, SIZE, SIZE, function(c)
    draw(c:translate(SIZE / 2, SIZE / 2))
  end)
end

for _, direction in ipairs(DIRECTIONS) do
  pictures.frontend("TrainingArrow_" .. direction, 60, 48, function(c)
    steps.arrow(c, direction:lower(), 26, 24, 40, palette.orchid)
  end)
end

for _, side in ipairs({ "right", "left" }) do
  for _, direction in ipairs(DIRECTIONS) do
    for level = 0, BRIGHTEST do
      foot_picture(("%s_%s_%d"):format(side, direction, level), function(c)
        draw_stepping(c, side, direction:lower(), level)
      end)
    end
  end
  foot_picture(side .. "_Neutral", function(c)
    draw_shoe(c, side, steps.colour[side], palette.lilac)
  end)
end
