-- Fans of plumes under bunting.

local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local BUNTING = scenery.festoon(84, 320, 24, 20)

local function draw_fan(c, x, length, plumes, colour)
  for plume = 0, plumes - 1 do
    c:save():translate(x, scenery.BOTTOM - 14):rotate(2.9 * (plume / (plumes - 1) - 0.5))
    c:move(0, 0):curve(-length * 0.2, -length * 0.7, -length * 0.13, -length * 0.9, 0, -length)
      :curve(length * 0.13, -length * 0.9, length * 0.2, -length * 0.7, 0, 0)
      :fill_stroke(paint.vertical(0, -length, palette.indigo, paint.darker(colour, 0.42)),
        paint.darker(colour, 0.8), 1)
    c:ellipse(0, -length * 0.8, length * 0.03, length * 0.055):fill(palette.gold, 0.5):restore()
  end
end

local function draw(c, lights)
  local colours = { lights[1], palette.rose, lights[2], palette.lilac }
  scenery.sky(c, palette.orchid)
  for side = -1, 1, 2 do
    draw_fan(c, 320 + side * 250, 132, 11, lights[1])
    draw_fan(c, 320 + side * 250, 80, 9, palette.rose)
  end
  draw_fan(c, 320, 176, 13, lights[2])
  scenery.cord(c, BUNTING)
  for i = 2, #BUNTING do
    local from, to = BUNTING[i - 1], BUNTING[i]
    c:poly({ from[1] + 2, from[2], to[1] - 2, to[2], (from[1] + to[1]) / 2, (from[2] + to[2]) / 2 + 16 })
      :fill(paint.darker(colours[i % #colours + 1], 0.3))
  end
end

return { draw = draw, bulbs = BUNTING, floor = "star" }
