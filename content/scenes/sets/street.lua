-- A street of painted houses with balconies, on a warm evening.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local random, BOTTOM = glitter.random, scenery.BOTTOM
local HOUSE_WIDTH = 92
local FESTOON = scenery.festoon(90, 214, 24, 16)

local function draw_window(c, x, y, lit)
  c:move(x - 9, y + 30):arc(x, y + 9, 9, math.pi, 2 * math.pi):line(x + 9, y + 30)
    :fill(lit and paint.darker(palette.gold, 0.3) or palette.indigo)
  c:rect(x - 13, y + 20, 26, 11)
  for bar = -1, 1 do c:move(x + bar * 6.5, y + 20):line(x + bar * 6.5, y + 31) end
  c:stroke(palette.night, 1.2)
end

local function draw_house(c, x, colour)
  local top = 128 + 34 * random(x, 1)
  c:rect(x, top, HOUSE_WIDTH, BOTTOM - top)
    :fill(paint.vertical(top, BOTTOM, paint.darker(colour, 0.58), paint.darker(colour, 0.76)))
  c:rect(x - 2, top - 5, HOUSE_WIDTH + 4, 6):rect(x + 26, top - 12, HOUSE_WIDTH - 52, 8, 4)
    :fill(paint.darker(colour, 0.42))
  for y = top + 12, BOTTOM - 60, 48 do
    for _, across in ipairs({ 24, HOUSE_WIDTH - 24 }) do
      draw_window(c, x + across, y, random(x + across, y) > 0.5)
    end
  end
end

local function draw(c, lights)
  local colours = { lights[1], palette.orchid, lights[2] }
  scenery.sky(c, palette.orchid, scenery.HORIZON)
  scenery.stars(c)
  for house = 0, 6 do draw_house(c, house * HOUSE_WIDTH - 2, colours[house % #colours + 1]) end
  scenery.cord(c, FESTOON)
end

return { draw = draw, bulbs = FESTOON, floor = "tiles" }
