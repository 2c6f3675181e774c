-- A roof garden above a city at night.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local random, BOTTOM = glitter.random, scenery.BOTTOM
local FESTOON = scenery.festoon(86, 160, 18, 16)

local function draw_tower(c, x, width, height, wall, windows)
  local top = BOTTOM - height
  c:rect(x, top, width, height):rect(x + width * 0.2, top - 9, width * 0.6, 10)
  if random(x, 1) > 0.55 then
    c:poly({ x + width * 0.35, top - 8, x + width / 2, top - 34, x + width * 0.65, top - 8 })
  end
  c:fill(wall)
  if not windows then return end
  for row = top + 8, BOTTOM - 40, 12 do
    for column = x + 6, x + width - 9, 10 do
      if random(column, row) > 0.55 then c:rect(column, row, 4, 6) end
    end
  end
  c:fill(windows, 0.6)
end

local function draw(c, lights)
  scenery.sky(c, lights[2], scenery.HORIZON + 30)
  scenery.stars(c)
  for x = -20, 640, 46 do draw_tower(c, x, 38, 90 + 70 * random(x, 2), paint.darker(lights[2], 0.68)) end
  for x = -6, 640, 66 do
    -- The towers are lowest behind the dancers.
    local height = 56 + math.abs(x + 26 - 320) * 0.26 + 34 * random(x, 3)
    draw_tower(c, x, 52, height, paint.darker(palette.indigo, 0.2), lights[1])
  end
  scenery.cord(c, FESTOON)
end

return { draw = draw, bulbs = FESTOON, floor = "star" }
