-- The layers of the hit effects. All but the star field are added to the screen, so they are drawn
-- on black. They stay dark in the middle, where the next step has to be read.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local steps = require("theme.steps")

local size, middle = 128, 64

local function added(name, draw)
  steps.texture("textures/HitEffects/" .. name, size, size, function(c)
    draw(c:paint(palette.black):translate(middle, middle))
  end)
end

local function ring(c, radius, width, colour, alpha)
  local reach, clear = radius + width, paint.alpha(colour, 0)
  c:circle(0, 0, reach):fill({ radial = { 0, 0, reach }, (radius - width) / reach, clear, radius / reach, colour, 1, clear }, alpha)
end

-- Calls `draw(i)` with the canvas turned to each of `count` directions.
local function around(c, count, draw)
  for i = 1, count do
    c:save():rotate(2 * math.pi * i / count)
    draw(i)
    c:restore()
  end
end

for name, colour in pairs({ pedestal_hitdisc = palette.orchid, pedestal_hitdisc_level2 = "#ff4a5e" }) do
  added(name, function(c)
    ring(c, 53, 9, colour, 0.42)
    around(c, 12, function() glitter.sparkle(c, 0, -53, 6, paint.lighter(colour, 0.6), 0.7) end)
  end)
end

steps.texture("textures/HitEffects/starfield", size, size, function(c)
  c:translate(middle, middle)
  around(c, 15, function(i)
    local colour = i % 2 == 0 and palette.white or palette.gold_light
    glitter.sparkle(c, 0, -40 - 17 * glitter.random(i, 1), 3 + 3 * glitter.random(i, 2), colour)
  end)
end)

-- The stages of a flair step's flash.
local flashes = {
  { rays = 8, colour = palette.gold },
  { rays = 14, colour = palette.gold_light },
  { rays = 10, colour = palette.rose },
  { rays = 12, colour = palette.teal },
  { rays = 6, colour = palette.white },
}

for i, flash in ipairs(flashes) do
  added("vfx" .. i, function(c)
    local clear = paint.alpha(flash.colour, 0)
    local fade = { radial = { 0, 0, middle }, 0.55, clear, 0.78, flash.colour, 1, clear }
    around(c, flash.rays, function() c:poly({ 0, -32, 2.5, -48, 0, -64, -2.5, -48 }):fill(fade, 0.75) end)
    ring(c, 50, 7, flash.colour, 0.1)
  end)
end

steps.texture("textures/HitEffects/ScoreGlow", 176, 64, function(c)
  c:paint(palette.black):translate(88, 32):scale(88 / 32, 1)
  ring(c, 21, 11, palette.gold, 0.7) -- Round the digits, not over them.
end)
