-- The game's logo, and the night sky that it hangs in.

local effects = require("scenes.effects")
local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")

local title = {}

local LOGO_WIDTH = 520
local CHORD = 2 -- When the fanfare lands, in seconds.

-- The same ground as the still picture that stands in for the background video.
title.draw_sky = effects.still(function(c)
  c:paint(paint.vertical(0, 480, palette.night, palette.indigo, palette.plum))
  glitter.light(c, 320, 48, 384, palette.violet, 0.8)
end)

-- Rays about x, y that fade outwards. They look the same again after each whole `phase`.
function title.draw_rays(c, x, y, phase, alpha)
  for ray = 0, 11 do
    local angle = (ray + phase) * math.pi / 6
    c:move(x, y):arc(x, y, 420, angle, angle + 0.2)
  end
  c:fill(paint.radial(x, y, 420, palette.lilac, paint.alpha(palette.orchid, 0)), alpha)
end

function title.draw_logo(c, time, size)
  title.draw_sky(c)
  title.draw_rays(c, 320, 200, time / 3, 0.22)
  glitter.sparkles(c, 0, 0, 640, 480, 44, 11, time / 2)
  lettering.logo(c, 320, 245, LOGO_WIDTH * size, time / 12)
end

-- The mirror ball is let down, and the name bursts from it on the chord.
function title.draw_reveal(c, time)
  if time < CHORD then
    local y = -90 + 288 * motion.ramp(time, 0, CHORD - 0.4)
    title.draw_sky(c)
    title.draw_rays(c, 320, y, time / 3, 0.22 * motion.ramp(time, 0.6, CHORD))
    c:rect(319, 0, 2, y):fill(palette.grey)
    glitter.mirror_ball(c, 320, y, 73, time / 12)
  else
    title.draw_logo(c, time, 0.85 + 0.15 * motion.spring(time, CHORD, CHORD + 0.5))
  end
  local flash = motion.ramp(time, CHORD - 0.25, CHORD) - motion.ramp(time, CHORD, CHORD + 0.5)
  if flash > 0 then glitter.sparkle(c, 320, 215, 560 * flash, palette.gold_light, flash) end
end

return title
