-- A gilded band shell between stepped pillars.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local CENTRE_Y, RADIUS, RIBS = 280, 186, 15

local function draw_pillars(c, colour)
  for side = -1, 1, 2 do
    for step = 0, 3 do
      local x, top = 320 + side * (206 + step * 32), 196 - step * 34
      c:rect(x - 13, top, 26, scenery.BOTTOM - top)
        :fill_stroke(paint.vertical(top, scenery.BOTTOM, paint.darker(colour, 0.45), palette.indigo),
          palette.gold_dark, 1.5)
      glitter.light(c, x, top - 9, 28, palette.gold, 0.6)
      c:poly({ x, top - 18, x + 6, top - 9, x, top, x - 6, top - 9 }):fill(palette.gold_light)
    end
  end
end

local function draw(c, lights)
  c:paint(palette.indigo)
  draw_pillars(c, lights[2])
  for rib = 0, RIBS - 1 do
    local from = math.pi * (1 + rib / RIBS)
    c:move(320, CENTRE_Y):arc(320, CENTRE_Y, RADIUS, from, from + math.pi / RIBS):close()
      :fill(paint.radial(320, CENTRE_Y, RADIUS, palette.indigo,
        paint.darker(lights[1], rib % 2 == 0 and 0.5 or 0.68)))
  end
  for _, radius in ipairs({ RADIUS, RADIUS - 14, RADIUS - 84 }) do c:circle(320, CENTRE_Y, radius) end
  c:stroke(palette.gold_dark, 2)
end

return { draw = draw, bulbs = scenery.arch_of_bulbs({}, 320, CENTRE_Y, RADIUS - 7, 41), floor = "rays" }
