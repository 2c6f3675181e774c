-- A lake among mountains under a full moon, hung with paper lanterns.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local MOON_X, MOON_Y = 486, 148
local LANTERNS = scenery.festoon(84, 320, 26, 40)

local function draw_ridge(c, seed, height, colour)
  c:move(0, scenery.HORIZON)
  for i = 0, 16 do
    local rise = 0.25 + math.abs(i - 9) / 9
    c:line(i * 40, scenery.HORIZON - height * rise * (0.35 + 0.65 * glitter.random(i, seed)))
  end
  c:line(640, scenery.HORIZON):fill(colour)
end

local function draw(c, lights)
  scenery.sky(c, lights[1], scenery.HORIZON)
  scenery.stars(c)
  glitter.light(c, MOON_X, MOON_Y, 120, lights[2], 0.6)
  c:circle(MOON_X, MOON_Y, 30):fill(paint.lighter(lights[2], 0.6))
  c:circle(MOON_X - 9, MOON_Y - 8, 7):circle(MOON_X + 11, MOON_Y + 5, 5):circle(MOON_X - 4, MOON_Y + 15, 3.5)
    :fill(lights[1], 0.2)
  draw_ridge(c, 1, 74, paint.darker(lights[1], 0.7))
  draw_ridge(c, 2, 36, paint.darker(lights[1], 0.84))
  scenery.water(c, lights[1], MOON_X, lights[2])
  scenery.cord(c, LANTERNS)
  for i, point in ipairs(LANTERNS) do
    local x, y, colour = point[1], point[2], i % 2 == 0 and palette.gold or palette.rose
    glitter.light(c, x, y, 20, colour, 0.5)
    c:ellipse(x, y, 6, 7.5):fill(colour, 0.85)
  end
end

return { draw = draw, bulbs = LANTERNS, floor = "rings" }
