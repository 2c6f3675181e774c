-- Touches that several videos share. Every video is 640 x 480.

local glitter = require("theme.glitter")
local motion = require("figures.motion")
local palette = require("theme.palette")

local random = glitter.random
local effects = { WIDTH = 640, HEIGHT = 480 }

-- Scenery that does not move is drawn once: gives a function that paints the kept picture.
function effects.still(draw)
  local layer
  return function(c)
    if not layer then
      layer = picture.new(effects.WIDTH, effects.HEIGHT)
      draw(layer)
    end
    c:blend("replace"):image(layer):blend("over")
  end
end

-- From and to black, over `edge` seconds at each end.
function effects.fade(c, time, length, edge)
  local shown = motion.window(time, 0, length - 1 / 30, edge)
  if shown < 1 then c:paint(palette.black, 1 - shown) end
end

local CONFETTI = { palette.gold, palette.rose, palette.teal, palette.white, palette.gold_light }

-- It begins to fall at time 0; from `period` seconds on, it repeats with that period.
function effects.confetti(c, time, period)
  for i = 1, 70 do
    local age = time / period - random(i, 1)
    if age > 0 then
      local fall = age % 1
      local x, y = 640 * random(i, 2) + 14 * motion.wave(fall * 3 + random(i, 3)), fall * 500 - 10
      c:ellipse(x, y, 4, 2.6 * motion.wave(fall * 5 + random(i, 4)), fall * 12 + i)
        :fill(CONFETTI[i % #CONFETTI + 1])
    end
  end
end

-- A shaft of light from x, y; an angle of 0 is straight down.
function effects.beam(c, x, y, angle, length, colour, alpha)
  c:save():translate(x, y):rotate(angle)
  for _, width in ipairs({ 0.12, 0.07 }) do
    c:poly({ -2, 0, 2, 0, length * width, length, -length * width, length }):fill(colour, alpha / 2)
  end
  c:restore()
end

-- Out-of-focus lights.
function effects.bokeh(c, count, colours)
  c:blurred(3, function()
    for i = 1, count do
      c:circle(640 * random(i, 5), 400 * random(i, 6), 8 + 20 * random(i, 7))
        :fill(colours[i % #colours + 1], 0.06 + 0.14 * random(i, 8))
    end
  end)
end

return effects
