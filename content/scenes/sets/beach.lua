-- Palms against a sun that sinks into the sea.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local SUN_X = 176

local function draw_palm(c, x, lean, height)
  local top_x, top_y = x + lean, scenery.BOTTOM - height
  c:move(x - 6, scenery.BOTTOM):quad(x - 5, top_y + height / 2, top_x - 2.5, top_y):line(top_x + 2.5, top_y)
    :quad(x + 3, top_y + height / 2, x + 6, scenery.BOTTOM):fill(palette.night)
  for frond = -3.5, 3.5 do
    local dx, dy = 56 * math.sin(frond * 0.56), -40 * math.cos(frond * 0.56)
    c:move(top_x, top_y):quad(top_x + dx * 0.55, top_y + dy - 12, top_x + dx * 1.15, top_y + dy * 0.8 + 12)
      :quad(top_x + dx * 0.6, top_y + dy * 0.6 - 2, top_x, top_y):fill(palette.night)
  end
end

local function draw(c, lights)
  local sun = paint.lighter(lights[1], 0.3)
  scenery.sky(c, paint.mix(lights[1], lights[2], 0.35), scenery.HORIZON)
  glitter.light(c, SUN_X, scenery.HORIZON, 190, lights[1], 0.8)
  c:circle(SUN_X, scenery.HORIZON - 8, 46):fill(paint.vertical(168, scenery.HORIZON, palette.gold, sun))
  for i = 1, 9 do
    c:ellipse(640 * glitter.random(i, 1), 104 + i * 11, 50 + 50 * glitter.random(i, 2), 3)
      :fill(paint.darker(lights[2], 0.45), 0.55)
  end
  scenery.water(c, lights[2], SUN_X, sun)
  draw_palm(c, 40, 26, 164)
  draw_palm(c, 590, -18, 172)
  draw_palm(c, 548, -44, 124)
end

return { draw = draw, bulbs = scenery.festoon(244, 80, 6, 16), floor = "rings" }
