-- Gold display lettering, and the game's logo.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local lettering = {}

-- Centred on x, y, unless `options` has an `align`; it may also have a `fit` and a `font`.
function lettering.title(c, text, x, y, size, options)
  options = options or {}
  local style = { font = options.font or "title", size = size, align = options.align or "centre",
    fit = options.fit }
  local function outline(drop) return c:text_path(text, x, y + drop, style) end
  outline(size * 0.05):fill_stroke(palette.night, palette.night, size * 0.13)
  outline(0):stroke(palette.plum, size * 0.1)
  outline(0):fill(paint.gold(y - size * 0.4, y + size * 0.45))
end

-- Centred on x, y and half as high as it is wide. `turn` spins its mirror ball.
function lettering.logo(c, x, y, width, turn)
  c:save():translate(x, y):scale(width / 400)
  glitter.light(c, 0, -5, 95, palette.orchid, 0.9)
  glitter.mirror_ball(c, 0, -36, 56, turn)
  c:move(-165, 72):quad(0, 52, 170, 66):quad(0, 62, -165, 72):fill_stroke(palette.rose, palette.rose, 1.5)
  lettering.title(c, "Glimmerball", 0, 24, 82, { fit = 380 })
  glitter.sparkle(c, -150, -14, 17)
  glitter.sparkle(c, 96, -40, 11, palette.teal_light)
  glitter.sparkle(c, 172, 62, 13, palette.rose_light)
  c:restore()
end

return lettering
