-- A giant neon jukebox between two records.

local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local SPRING, RADIUS = 226, 128

local function neon(c, colour, trace)
  c:glow(colour, 7, function() trace():stroke(colour, 5) end)
  trace():stroke(paint.lighter(colour, 0.35), 2.5, 0.85)
end

local function draw_record(c, x, y, label)
  c:circle(x, y, 56):fill(palette.night)
  for groove = 28, 52, 6 do c:circle(x, y, groove) end
  c:stroke(palette.lilac, 0.8, 0.22)
  c:circle(x, y, 19):fill(paint.darker(label, 0.25)):circle(x, y, 2.5):fill(palette.night)
  neon(c, label, function() return c:circle(x, y, 61) end)
end

local function draw(c, lights)
  local function arch(radius)
    return c:move(320 - radius, scenery.BOTTOM):arc(320, SPRING, radius, math.pi, 2 * math.pi)
      :line(320 + radius, scenery.BOTTOM)
  end
  scenery.sky(c, palette.orchid)
  arch(RADIUS):fill(palette.indigo)
  for x = -72, 72, 12 do c:move(320 + x, scenery.BOTTOM):line(320 + x, SPRING - math.sqrt(80 ^ 2 - x ^ 2)) end
  c:stroke(palette.gold_dark, 2, 0.45)
  for i, radius in ipairs({ RADIUS, RADIUS - 24, RADIUS - 40 }) do
    neon(c, lights[i % 2 + 1], function() return arch(radius) end)
  end
  for side = -1, 1, 2 do draw_record(c, 320 + side * 226, 172, lights[1]) end
end

return { draw = draw, bulbs = scenery.arch_of_bulbs({}, 320, SPRING, RADIUS - 12, 25), floor = "tiles" }
