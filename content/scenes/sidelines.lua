-- A couple hearing the verdict, in front of the curtain.

local acts = require("figures.acts")
local arms = require("figures.arms")
local effects = require("scenes.effects")
local figure = require("figures.figure")
local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local SCALE, EYE_Y, APART = 3.3, 178, 35

local function draw_curtain(c)
  for x = -10, 640, 44 do
    c:rect(x, 0, 44, 480):fill(paint.horizontal(x, x + 44, "#2c0f44", "#5a2078", "#3c1458", "#2c0f44"))
  end
  glitter.light(c, 320, 230, 380, palette.orchid, 0.7)
  effects.bokeh(c, 22, { palette.gold, palette.rose })
  for x = 0, 640, 160 do
    for i = 0, 7 do
      local y = 14 + 30 * math.sin(math.pi * i / 8)
      glitter.light(c, x + i * 20, y, 12, palette.gold, 0.7)
      c:circle(x + i * 20, y, 2.6):fill(palette.gold_light)
    end
  end
end

local function rest(side)
  return { x = side * APART, z = side * 12, yaw = -side * 0.25, left_hand = arms.down, right_hand = arms.down,
    mood = { smile = 0.3 } }
end

-- Gives the frame function; `scene` names an act for the man and one for the woman.
return function(looks, scene)
  local curtain = effects.still(draw_curtain)
  local eye_level = (figure.eye_level(looks.man) + figure.eye_level(looks.woman)) / 2
  return function(c, time)
    curtain(c)
    c:save():translate(320, EYE_Y + eye_level * SCALE):scale(SCALE)
    figure.couple(c, looks, {
      man = acts.perform(scene.man, rest(-1), time, looks.man),
      woman = acts.perform(scene.woman, rest(1), math.max(0, time - 0.12), looks.woman),
    })
    c:restore()
    if scene.confetti then effects.confetti(c, time + 0.8, 2.4) end
  end
end
