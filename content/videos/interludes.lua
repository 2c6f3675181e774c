-- The menus' background, the sting between rounds, and the trophy.

local effects = require("scenes.effects")
local glitter = require("theme.glitter")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")
local soundtracks = require("sound.soundtracks")
local title = require("scenes.title")

local random = glitter.random
local LIGHTS = { palette.rose, palette.teal, palette.gold, palette.orchid }

-- It loops, and stays dim enough for any text to be read over it.
disc.video {
  name = "video/misc/bkgAnim_wii.bik", width = effects.WIDTH, height = effects.HEIGHT,
  seconds = 12, quantiser = 17,
  frame = function(c, time, length)
    local phase = time / length
    title.draw_sky(c)
    for i, colour in ipairs(LIGHTS) do
      effects.beam(c, i * 180 - 130, -30, (i - 2.5) * 0.16 + 0.3 * motion.wave(phase + i * 0.3), 620, colour,
        0.06)
    end
    for i = 1, 26 do
      local life = (phase + random(i, 1)) % 1
      local x, y = 700 * random(i, 2) - 90 + 120 * life, 500 * random(i, 3) - 30 * life
      glitter.light(c, x, y, 14 + 22 * random(i, 4), LIGHTS[i % #LIGHTS + 1], 0.26 * math.sin(math.pi * life))
    end
    glitter.sparkles(c, 0, 0, 640, 480, 36, 6, phase * 3)
  end,
}

disc.video {
  name = "video/misc/trans_wii.bik", width = effects.WIDTH, height = effects.HEIGHT, seconds = 2,
  quantiser = 22,
  soundtrack = soundtracks.of { { soundtracks.jingle("transition") } },
  frame = function(c, time, length)
    title.draw_logo(c, time * 2, 0.3 + 0.55 * motion.spring(time, 0, 0.6) + 0.04 * time)
    local sweep = motion.ramp(time, 0.3, 1.6)
    glitter.sparkle(c, 80 + 480 * sweep, 262, 60 * math.sin(math.pi * sweep))
    effects.fade(c, time, length, 0.3)
  end,
}

-- A mirror ball held up by a golden stem, standing on 0, 0.
local function draw_trophy(c, turn)
  local metal = paint.horizontal(-40, 40, palette.gold_dark, palette.gold_light, palette.gold,
    palette.gold_dark)
  glitter.mirror_ball(c, 0, -110, 43, turn)
  for side = -1, 1, 2 do
    c:move(0, -22):curve(side * 2, -62, side * 66, -62, side * 54, -128)
      :curve(side * 76, -64, side * 16, -54, side * 15, -22):fill(metal)
  end
  c:move(-20, -72):quad(0, -62, 20, -72):quad(2, -52, 6, -22):line(-6, -22):quad(-2, -52, -20, -72)
    :fill(metal)
  c:rect(-26, -25, 52, 7, 3):rect(-42, -5, 84, 6, 2):fill(metal)
  c:rect(-35, -18, 70, 13):fill(paint.horizontal(-35, 35, palette.indigo, palette.orchid, palette.indigo))
  glitter.star(c, 0, -11, 5):fill(palette.gold_light)
end

-- It loops under the menu music. The game writes a heading above the trophy and a message below.
disc.video {
  name = "video/misc/trophy_wii.bik", width = effects.WIDTH, height = effects.HEIGHT, seconds = 8,
  quantiser = 23,
  soundtrack = soundtracks.of { { soundtracks.ovation(8), gain = -4 } },
  frame = function(c, time, length)
    local phase = time / length
    title.draw_sky(c)
    title.draw_rays(c, 320, 128, phase * 2, 0.3)
    glitter.light(c, 320, 140, 150, palette.gold, 0.45)
    effects.confetti(c, time + length, length / 2)
    c:rect(0, 240, 640, 240):fill(paint.vertical(240, 300, paint.alpha(palette.night, 0),
      paint.alpha(palette.night, 0.6)))
    c:rect(256, 238, 128, 242):fill(paint.horizontal(256, 384, palette.night, palette.violet, palette.indigo,
      palette.night))
    c:rect(244, 234, 152, 7, 3):fill(paint.gold(234, 241))
    c:save():translate(320, 234):scale(0.98)
    draw_trophy(c, phase)
    c:restore()
    glitter.sparkles(c, 220, 80, 200, 150, 10, 16, phase * 4)
  end,
}
