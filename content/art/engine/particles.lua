-- The sprites of the particle effects, which tint them, and the sparks of the swipe.

local glitter = require("theme.glitter")
local palette = require("theme.palette")

local function sprite(name, size, draw)
  disc.texture { name = "Particles/" .. name, archive = "start_up", width = size, height = size, draw = draw }
end

-- On black, because it is added to the picture whatever its alpha.
sprite("glint", 32, function(c)
  c:paint(palette.black)
  glitter.sparkle(c, 16, 16, 15, palette.white)
end)

sprite("star", 32, function(c)
  c:glow(palette.white, 2, function(halo) glitter.star(halo, 16, 16.5, 12, 5, 0.48):fill(palette.white) end)
  glitter.star(c, 16, 16.5, 12, 5, 0.48):fill(palette.white)
end)

-- Drawn on a square of screen units, which is a third wider than it is high.
sprite("temp3", 48, function(c)
  c:translate(24, 24):scale(0.75, 1)
  glitter.sparkle(c, 0, 0, 15, palette.gold_light)
end)
